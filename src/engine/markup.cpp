#include "engine/markup.h"

namespace engine {
namespace {

// `Literal` hides each of these behind a code point that Unicode keeps out of all real text.
constexpr QStringView kMeaningful = u"<{}";
constexpr char16_t kFirstStandIn = 0xFDD0;

QChar Reveal(QChar c) {
  const int index = c.unicode() - kFirstStandIn;
  return index >= 0 && index < kMeaningful.size() ? kMeaningful[index] : c;
}

class OpenTags {
 public:
  // Takes the tag that `text` starts with and gives its length; 0 when it starts with none.
  qsizetype Take(QStringView text) {
    const qsizetype end = text.startsWith('<') ? text.indexOf('>') : -1;
    return end > 0 && Apply(text.mid(1, end - 1).toString().toLower()) ? end + 1 : 0;
  }

  bool Any() const { return !colors_.empty() || !sizes_.empty() || bold_ > 0; }

  TextSpan SpanAt(int start) const {
    return {start, 0, colors_.empty() ? std::nullopt : std::optional(colors_.back()),
            sizes_.empty() ? 0 : sizes_.back(), bold_ > 0};
  }

  QString ClosingTags() const {
    return QString("</color>").repeated(colors_.size()) + QString("</size>").repeated(sizes_.size()) +
           QString("</b>").repeated(bold_);
  }

 private:
  bool Apply(QString tag) {
    bool valid = true;
    if (tag == "b") {
      ++bold_;
    } else if (tag == "/b") {
      bold_ -= bold_ > 0;
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else if (tag.startsWith("size=")) {
      const int size = tag.mid(5).toInt(&valid);
      if (valid) sizes_.push_back(size);
    } else if (tag.startsWith("color=#")) {
      const QString digits = tag.mid(6).remove('#');
      const quint32 rgba = (digits.size() == 6 ? digits + "ff" : digits).toUInt(&valid, 16);
      valid = valid && (digits.size() == 6 || digits.size() == 8);
      if (valid) colors_.push_back(rgba >> 8 | rgba << 24);
    } else {
      valid = false;
    }
    return valid;
  }

  std::vector<quint32> colors_;
  std::vector<int> sizes_;
  int bold_ = 0;
};

}  // namespace

StyledString ParseMarkup(QStringView text) {
  StyledString result;
  OpenTags tags;
  for (qsizetype i = 0; i < text.size();) {
    if (const qsizetype length = tags.Take(text.mid(i))) {
      if (tags.Any()) result.spans.push_back(tags.SpanAt(result.plain.size()));
      i += length;
    } else {
      if (tags.Any()) ++result.spans.back().length;
      result.plain += Reveal(text[i++]);
    }
  }
  return result;
}

QString Literal(QString text) {
  for (int i = 0; i < kMeaningful.size(); ++i) text.replace(kMeaningful[i], QChar(kFirstStandIn + i));
  return text;
}

QString CutMarkup(QStringView text, int plainLength) {
  OpenTags tags;
  qsizetype end = 0;
  while (end < text.size() && plainLength > 0) {
    const qsizetype length = tags.Take(text.mid(end));
    plainLength -= length == 0;
    end += length ? length : 1;
  }
  return text.left(end).toString() + tags.ClosingTags();
}

}  // namespace engine
