/*
 * Checks that records survive encoding, storage and damage. The protoc tool acts as an independent
 * reader and writer, so the codec is not only compared with itself. Other tests feed in
 * hand-written, altered or shortened bytes and expect either a usable record or none. The rest go
 * through SaveSystem and the preferences file, where RestartRuntime stands for closing and
 * reopening the game: what a test expects afterwards must have reached the disk.
 */
#include <QDir>
#include <QFile>
#include <QProcess>

#include "core/record/record_codec.h"
#include "core/record/record_test.h"
#include "core/record/save_system.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"

namespace core {
namespace {

using engine::MakeDate;
using engine::Prefs;
using testing::HasSubstr;
using testing::StartsWith;

// Qt skips characters that are not hex digits, so the blanks in the tests only group the bytes.
std::string Bytes(const char* hex) { return QByteArray::fromHex(hex).toStdString(); }

// Needs protoc on the path. The action is --encode, from text to bytes, or --decode, from bytes to
// text.
std::string Protoc(const QString& action, const std::string& input) {
  QProcess protoc;
  protoc.setWorkingDirectory(engine::ResourcePath("../tests/core/record"));
  protoc.start("protoc", {action + "=GameData", "record.proto"});
  protoc.write(QByteArray::fromStdString(input));
  // Without the end of input protoc would go on waiting, and waitForFinished would run into its
  // time limit.
  protoc.closeWriteChannel();
  EXPECT_TRUE(protoc.waitForFinished() && protoc.exitCode() == 0) << protoc.readAllStandardError().toStdString();
  return protoc.readAllStandardOutput().toStdString();
}

// The bytes come from protoc and not from EncodeRecord, so a mistake shared by the encoder and
// decoder cannot hide.
std::string EveryMember() {
  return Protoc("--encode", engine::ReadResource("../tests/core/record/every_member.txt").value().toStdString());
}

using Save = RecordTest;

TEST_F(Save, AnOutsideWritersRecordComesBackWholeToAnOutsideReader) {
  const std::string written = EveryMember();
  const auto record = DecodeRecord(written);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->PlayerName, "小明");
  EXPECT_EQ(record->MessageList.at(0)->messageJson->Contents.at(0).Frame, "frame");
  EXPECT_TRUE(record->Vostrel && record->PrideParade);
  // Comparing the decoded texts leaves the encoder free to pack its bytes differently, but shows
  // any member that is lost or changed.
  EXPECT_EQ(Protoc("--decode", EncodeRecord(*record)), Protoc("--decode", written));
}

TEST_F(Save, ANewPlayerReadsAsExpectedFromOutside) {
  Record().Coin = -7;
  const std::string text =
      QString::fromStdString(Protoc("--decode", EncodeRecord(Record()))).simplified().toStdString();
  // Coin comes first because dates that were never set are not written. The simplified text has
  // single blanks, so one expected string can span several lines.
  EXPECT_THAT(text, StartsWith("Coin: -7 playerCharacter { Level: 1 BattleID: 1 AccumulateTicks: 1 MaxHp: 60 HP: 60 "
                               "ATK: 3 DEF: 3 INT: 3 LUK: 3 CHR: 3 HUM: 3 characterType: 1 Character { } }"));
  std::string subscribers;
  // Entries are printed in their stored order, so this fixes the order of the keys as well as the
  // zero values, which are written out here.
  for (char type : std::string("013542678"))
    subscribers += std::string("SubscriberTypeDic { key: ") + type + " value: 0 } ";
  EXPECT_THAT(text,
              HasSubstr(subscribers + "levelData { } currentLanguage: 10 EquipmentReddotFlag { key: 1 value: false }"));
  EXPECT_THAT(text, HasSubstr("GameModes: 0 GameModes: 5 GameModes: 2 GameModes: 3 GameModes: 4 GameModes: 1"));
  EXPECT_THAT(text, HasSubstr("ADWatchTimeLimit { count: 3 } ShareStoryGalleryMaxSlot: 6"));
  EXPECT_THAT(text, testing::Not(HasSubstr("Vostrel")));
}

TEST_F(Save, BytesFollowTheStoredFormat) {
  GameData record;
  record.playerCharacter.Level = 1;
  // The piece at level 0 is stored without its level, so its entry is shorter than the first.
  for (int level : {2, 0}) {
    const auto& piece = record.EquipmentInvetory.emplace_back(std::make_shared<PlayerEquipment>());
    piece->id = 3001;
    piece->level = level;
  }
  // Member 500 leads the hero's message.
  EXPECT_THAT(EncodeRecord(record), StartsWith(Bytes("F201 05 A21F00 5001  D205 06 50B917A00102  D205 03 50B917")));

  // The dates cover whole days, minutes, seconds and milliseconds, the epoch itself and an hour
  // before it, since the size of the unit depends on the value. MinDate is not written at all: the
  // bytes start with the hero, as above.
  const std::pair<QDateTime, const char*> dates[] = {
      {MakeDate(2021, 1, 1), "0A 04 0888A302"},
      {MakeDate(2021, 1, 1, 10, 30), "0A 07 08ECC3CA19 1002"},
      {MakeDate(1970, 1, 1), "0A 00"},
      {MakeDate(1970, 1, 1, 0, 1, 1), "0A 04 087A 1003"},
      {MakeDate(1969, 12, 31, 23), "0A 04 0801 1001"},
      {MakeDate(1970, 1, 1).addMSecs(5), "0A 04 080A 1004"},
      {MinDate(), "F201"},
  };
  for (const auto& [date, hex] : dates) {
    record.SaveTime = date;
    EXPECT_THAT(EncodeRecord(record), StartsWith(Bytes(hex))) << hex;
    EXPECT_EQ(DecodeRecord(EncodeRecord(record))->SaveTime, date) << hex;
  }
}

TEST_F(Save, OtherReleasesRecordsAreRead) {
  // A time in 100 ns, the smallest date, coins, the unknown member 999 and a packed list.
  const auto record = DecodeRecord(Bytes("0A 07 0880DAC409 1005  12 04 0801 100F  5007  BA3E 02 0102  A206 02 0304"));
  ASSERT_TRUE(record);
  // One second is 10,000,000 units of 100 ns.
  EXPECT_EQ(record->SaveTime, MakeDate(1970, 1, 1, 0, 0, 1));
  EXPECT_EQ(record->LastLoginTime, MinDate());
  EXPECT_EQ(record->Coin, 7);
  EXPECT_THAT(record->BattleTags, testing::ElementsAre(3, 4));
  // These three members are not in the bytes, so they must hold a new record's defaults and not
  // zero.
  EXPECT_EQ(record->BattleSpeed, 1);
  EXPECT_EQ(record->ShareStoryGalleryMaxSlot, 6);
  EXPECT_EQ(record->currentLanguage, tables::SystemLanguage::English);
}

TEST_F(Save, DamagedBytesNeverCrashTheReader) {
  for (const char* hex : {"50", "A201 05 41", "52 00", "0A 02 1009", "0A 0B 08FEFFFFFFFFFFFFFFFF01", "00", "0B"}) {
    EXPECT_FALSE(DecodeRecord(Bytes(hex))) << hex;
  }

  auto card = std::make_shared<ActionCard>();
  Hero().CardPool.push_back(card);
  // Each card holds the next as its support, and the pool keeps the first one alive. The encoder
  // writes all 100 levels, but the reader refuses nesting this deep.
  for (int i = 0; i < 100; ++i) card = card->SupportList.emplace_back(std::make_shared<ActionCard>());
  EXPECT_FALSE(DecodeRecord(EncodeRecord(Record())));

  // Whatever is still accepted can be saved and read again.
  const std::string whole = EveryMember();
  for (size_t i = 0; i < whole.size(); ++i) {
    std::string changed = whole;
    changed[i] = static_cast<char>(engine::RandomInt(0, 256));
    // Each position is tried twice, with its byte changed and with the record cut there. Both may
    // still decode, because this form carries no length, so only the second round trip is
    // demanded.
    for (const std::string& bytes : {changed, whole.substr(0, i)}) {
      const auto record = DecodeRecord(bytes);
      EXPECT_TRUE(!record || DecodeRecord(EncodeRecord(*record))) << i;
    }
  }
}

TEST_F(Save, ALoadedHeroKeepsTheRuneBoardAndWearsTheInventorysPieces) {
  test::LoadTables({{"PlayerRune", {"Id=1, SkillID=1", "Id=2, SkillID=1", "Id=3, SkillID=1"}},
                    {"PlayerSkill", {"Id=1"}},
                    {"PhoneEquipment", {"1,0,0,0,0,1,1,0,0"}},
                    {"Equipment", {"Id=1, EquipmentType=Weapon"}}});
  Hero().CardPool = {NewCard(1), NewCard(2), NewCard(3)};
  Hero().EquipRune(0, Hero().CardPool[0]);
  // Two cards claim slot 101, which EquipRune would not allow. On loading, the first one in the
  // pool gets it.
  Hero().CardPool[1]->CurrentEquipSlot = Hero().CardPool[2]->CurrentEquipSlot = 101;
  Record().EquipmentInvetory = {std::make_shared<PlayerEquipment>(1), std::make_shared<PlayerEquipment>(1)};
  Record().EquipmentInvetory[1]->level = 4;
  // Both pieces have the same id and differ only in level, so the hero must find the right one of
  // the two again.
  Hero().Equip(tables::EquipmentType::Weapon, 1);

  EXPECT_FALSE(SaveSystem::IsRecoord());
  SaveSystem::SaveGame(Record());
  SaveSystem::SaveRecordToRemote(Record());
  EXPECT_EQ(saves.cloud, Prefs().GetString("Save"));

  RestartRuntime();
  // The rune rows are not loaded again: the board is rebuilt from the slots that the cards carry.
  test::LoadTables({{"PhoneEquipment", {"1,0,0,0,0,1,1,0,0"}}, {"Equipment", {"Id=1, EquipmentType=Weapon"}}});
  SaveSystem::SetRecord(SaveSystem::LoadSave());
  EXPECT_EQ(Record().SaveTime, engine::Now());
  EXPECT_EQ(Hero().EquipedRune.at(0), Hero().CardPool[0]);
  EXPECT_EQ(Hero().EquipedRune.at(101), Hero().CardPool[1]);
  // Compares pointers: the hero must wear the inventory's own piece, or a later level-up would
  // reach only one of two copies.
  EXPECT_EQ(Hero().EquipmentDic.at(tables::EquipmentType::Weapon), Record().EquipmentInvetory[1]);
}

TEST_F(Save, EachUnreadableSaveCountsAsNoneAndIsKeptOnce) {
  const QString good = SaveSystem::SerializeSaveData(Record());
  // 41 characters are no whole number of base64 groups of four. 40 are, so that text decodes and
  // fails only as a record.
  const QString texts[] = {"not base64!!", good.left(41), good.left(40), "UAc="};
  for (const QString& text : texts) {
    // The second reading finds the same text again and must report it without storing another
    // copy. That is why four texts fill four keys and no fifth.
    for (int reading = 0; reading < 2; ++reading) {
      Prefs().SetString("Save", text);
      bool keptAside = false;
      EXPECT_FALSE(SaveSystem::LoadSave(&keptAside)) << text.toStdString();
      EXPECT_TRUE(keptAside);
      ExpectError("The saved record cannot be read");
    }
    // A new save replaces the unreadable one and loads normally.
    SaveSystem::SaveGame(Record());
    EXPECT_TRUE(SaveSystem::LoadSave());
  }
  EXPECT_EQ(Prefs().GetString("Save.unreadable"), texts[0]);
  EXPECT_EQ(Prefs().GetString("Save.unreadable.2"), texts[1]);
  EXPECT_EQ(Prefs().GetString("Save.unreadable.4"), texts[3]);
  EXPECT_FALSE(Prefs().HasKey("Save.unreadable.5"));

  Prefs().SetString("Save", "");
  EXPECT_TRUE(SaveSystem::IsRecoord());
  // Starts as true, so the false below can only come from LoadSave.
  bool keptAside = true;
  EXPECT_FALSE(SaveSystem::LoadSave(&keptAside));
  EXPECT_FALSE(keptAside);
}

// A file that the game saved before records carried their length: two streams, a few chats and the rent.
QByteArray EarlierPreferences() { return engine::ReadResource("../tests/core/record/preferences_2_4_0.ini").value(); }

// Returns nothing because ASSERT_TRUE needs a void function. A failure leaves only this helper,
// not the test that called it. The file is closed on return, so a restart reads it whole.
void WritePreferences(const QString& folder, const QByteArray& bytes) {
  QFile file(folder + "/preferences.ini");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

TEST_F(Save, ARecordSavedBeforeItsLengthWasAddedLoadsUnchanged) {
  WritePreferences(dataDir.path(), EarlierPreferences());
  RestartRuntime();
  const auto record = SaveSystem::LoadSave();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->PlayerName, "Wren");
  EXPECT_EQ(record->Coin, 1504);
  EXPECT_THAT(record->FinishedBattleTags, testing::ElementsAre(10001));
  // EncodeRecord writes the form without the length, so equal bytes show that nothing in the old
  // save was lost or added.
  EXPECT_EQ(EncodeRecord(*record), QByteArray::fromBase64(Prefs().GetString("Save").toLatin1()).toStdString());

  // And a reader that knows nothing of the length reads the new form as it read the old.
  EXPECT_EQ(EncodeRecord(*DecodeRecord(EncodeSavedRecord(*record))), EncodeRecord(*record));
}

TEST_F(Save, ARecordCutAnywhereIsNeverReadAsASmallerOne) {
  WritePreferences(dataDir.path(), EarlierPreferences());
  RestartRuntime();
  // Loading and saving again turns the old file into one whose record carries its length.
  SaveSystem::SaveGame(*SaveSystem::LoadSave());
  const QString whole = Prefs().GetString("Save");
  QFile file(dataDir.path() + "/preferences.ini");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  file.close();

  int cutRecords = 0;
  for (qsizetype length = 0; length < saved.size(); ++length) {
    // Each pass starts from an empty folder; otherwise copies kept aside earlier would move the
    // next one to a numbered key.
    QDir(dataDir.path()).removeRecursively();
    QDir().mkpath(dataDir.path());
    WritePreferences(dataDir.path(), saved.left(length));
    RestartRuntime();
    const QString text = Prefs().GetString("Save");
    const auto record = SaveSystem::LoadSave();
    // A record may be read only if its text came through whole. Any other text must be kept aside,
    // while an empty one means that the cut left no record to keep.
    if (record) {
      ASSERT_TRUE(text == whole) << "a record cut after " << length << " bytes was read";
    } else if (!text.isEmpty()) {
      ASSERT_EQ(Prefs().GetString("Save.unreadable"), text) << length;
      ++cutRecords;
    }
  }
  // Guards against a loop that proves nothing because the cut files yielded no text at all.
  EXPECT_GT(cutRecords, 2000);
  ExpectError("The saved record cannot be read");
  ExpectError("The preferences could not be read");
}

TEST_F(Save, OnlyTrueTurnsTheDownloadOn) {
  EXPECT_FALSE(SaveSystem::GetDownloadState());
  // Blanks and letter case do not matter, but the word does: 1 is not accepted.
  for (const auto& [text, expected] : {std::pair{" tRUE ", true}, {"1", false}, {"False", false}}) {
    Prefs().SetString("DownloadAsset", text);
    EXPECT_EQ(SaveSystem::GetDownloadState(), expected) << text;
  }
  SaveSystem::SetDowloadState(true);
  EXPECT_EQ(Prefs().GetString("DownloadAsset"), "True");
}

}  // namespace
}  // namespace core
