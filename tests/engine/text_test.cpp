/*
 * Checks how numbers, placeholders and markup tags become the text on screen. Format fills
 * patterns, ParseMarkup splits the result into plain text and styled spans, and Literal has to
 * carry a player's own text unchanged through both. CutMarkup shortens a marked-up text by its
 * visible characters.
 */
#include "engine/format.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

TEST(Format, WritesNumbersInEveryStyleTheTextsUse) {
  // Halves go away from zero: -1234.5 gives -1,235. As a float 1.005 lies just below its decimal
  // value, yet "f2" must give 1.01, so rounding the exact binary value would fail. A tiny negative
  // loses its sign, and "###" writes nothing for zero.
  const struct {
    FormatValue value;
    const char* style;
    const char* expected;
  } cases[] = {
      {1234567, "N0", "1,234,567"},
      {-1234.5f, "N0", "-1,235"},
      {0.4f, "N0", "0"},
      {999.5f, "N0", "1,000"},
      {7, "00", "07"},
      {123, "00", "123"},
      {0, "###", ""},
      {12.5f, "###", "13"},
      {1.005f, "f2", "1.01"},
      {-0.001f, "f2", "0.00"},
      {0.5f, "#0.00", "0.50"},
      {0.256f, "0%", "26%"},
      {0.1f + 0.2f, "", "0.3"},
      {1.0f / 3, "", "0.3333333"},
      {100.0f, "", "100"},
      {0.0f, "", "0"},
      {1.5e7f, "", "1.5E+07"},
      {0.0001f, "", "0.0001"},
      {12, "D5", "00012"},
      {true, "", "True"},
  };
  for (const auto& [value, style, expected] : cases) EXPECT_EQ(FormatNumber(value, QString(style)), expected) << style;
}

TEST(Format, FillsPlaceholdersOnceAndRefusesUnknownOnes) {
  // The text put in for {1} is itself "{0}" and must stay so: filled text is not searched again.
  EXPECT_EQ(Format("{1} hit {0:00} {{x}} {1}", 5, "{0}"), "{0} hit 05 {x} {0}");
  for (const char* pattern : {"{1}", "{0", "{name}"}) EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Markup, ReadsNestedTagsInAnyCaseAndLeavesOtherBracketsAlone) {
  const StyledString text = ParseMarkup(u"a<COLOR=#11223380>b<b><size=60>c</size></B></color> 1<2 <i>x<color=#12>");
  EXPECT_EQ(text.plain, "abc 1<2 <i>x<color=#12>");
  // Offset 2 is the "c" of "abc", inside all three tags. Spans without length are passed over.
  const auto c = std::ranges::find_if(text.spans, [](const TextSpan& span) { return span.start == 2 && span.length; });
  ASSERT_NE(c, text.spans.end());
  // The tag gives alpha last, #11223380, while the span holds it first, 0x80112233.
  EXPECT_EQ(std::tuple(c->length, c->argb, c->size, c->bold), std::tuple(1, 0x80112233u, 60, true));
}

TEST(Markup, ALiteralSurvivesFormatsAndMarkupAsTyped) {
  const QString name = "<b>{0}}</b>";
  const StyledString text = ParseMarkup(Format("Hi " + Literal(name) + " {0}", 3));
  EXPECT_EQ(text.plain, "Hi " + name + " 3");
  EXPECT_TRUE(text.spans.empty());
}

TEST(Markup, ACutCountsWhatThePlayerReadsAndClosesOpenTags) {
  // The tags cost nothing: a, b and c use up the three, and the colour still open at the cut gets
  // its closing tag.
  EXPECT_EQ(CutMarkup(u"ab<color=#FF0000>cde</color>f", 3), "ab<color=#FF0000>c</color>");
}

}  // namespace
