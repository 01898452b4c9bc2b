/*
 * Turns the record into Base64 text and back, and keeps that text in the preferences. Saving and
 * uploading share one encoder; loading runs its steps backwards and gives up at the first one that
 * fails. Loading only returns the record: making it the current one is a separate call.
 */
#include "core/record/save_system.h"

#include <QByteArray>

#include "core/player/player_controller.h"
#include "core/record/record_codec.h"
#include "core/save_port.h"
#include "engine/log.h"
#include "engine/preferences.h"

namespace core {
namespace {

using engine::Prefs;

// Under the first name that is free, unless the same text is kept already.
QString KeepAside(const QString& text) {
  // The first text gets the plain name, and later different ones get `.2`, `.3` and so on. Meeting
  // the same text again ends the search, so repeated loads of one bad save add no copies.
  QString name = SaveSystem::UnreadableSaveName;
  for (int i = 2; Prefs().HasKey(name) && Prefs().GetString(name) != text; ++i) {
    name = SaveSystem::UnreadableSaveName + '.' + QString::number(i);
  }
  Prefs().SetString(name, text);
  return name;
}

}  // namespace

// Tests only for the key, so a text that `LoadSave` rejects still counts.
bool SaveSystem::IsRecoord() { return Prefs().HasKey(SaveName); }

void SaveSystem::SaveGame(GameData& data) {
  data.SaveTime = engine::Now();
  SavePort::Get().ReportLocalSave(Prefs().SetString(SaveName, SerializeSaveData(data)));
}

void SaveSystem::SaveRecordToRemote(const GameData& data) { SavePort::Get().StoreRecord(SerializeSaveData(data)); }

std::unique_ptr<GameData> SaveSystem::LoadSave(bool* keptAside) {
  if (keptAside) *keptAside = false;
  const QString text = Prefs().GetString(SaveName);
  if (text.isEmpty()) return nullptr;
  auto record = DeserializeSaveData(text);
  if (record) return record;
  // The copy is made by the call inside this message, so dropping the log line would lose the
  // text.
  engine::LogError("The saved record cannot be read. Its text is kept in the preferences as " + KeepAside(text));
  if (keptAside) *keptAside = true;
  return nullptr;
}

QString SaveSystem::SerializeSaveData(const GameData& data) {
  return QString::fromLatin1(QByteArray::fromStdString(EncodeSavedRecord(data)).toBase64());
}

std::unique_ptr<GameData> SaveSystem::DeserializeSaveData(const QString& dataString) {
  if (dataString.size() % 4 != 0) return nullptr;
  // Without this option Qt skips foreign characters and would decode a damaged text to shifted
  // bytes.
  const auto bytes = QByteArray::fromBase64Encoding(dataString.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes) return nullptr;
  auto record = DecodeSavedRecord({bytes.decoded.constData(), static_cast<size_t>(bytes.decoded.size())});
  // Stray bytes can read as a message; without a hero they are nobody's game.
  if (!record || record->playerCharacter.Level < 1) return nullptr;
  return record;
}

void SaveSystem::SetRecord(std::unique_ptr<GameData> save) {
  Player().gameData = std::move(save);
  Record().playerCharacter.LoadCharacterData();
  Player().SyncPhoneWithEquipedRune();
}

bool SaveSystem::GetDownloadState() {
  return Prefs().GetString(DownloadFlagName).trimmed().compare(u"True", Qt::CaseInsensitive) == 0;
}

void SaveSystem::SetDowloadState(bool isDownload) {
  Prefs().SetString(DownloadFlagName, isDownload ? "True" : "False");
}

}  // namespace core
