// Keeps the record on the device as Base64 text, hands the same text to the cloud, and remembers whether the player
// wants the asset download.
#pragma once

#include <QString>
#include <memory>

#include "core/record/game_data.h"

namespace core {

class SaveSystem {
 public:
  static inline const QString SaveName = QStringLiteral("Save");
  static inline const QString UnreadableSaveName = QStringLiteral("Save.unreadable");
  static inline const QString DownloadFlagName = QStringLiteral("DownloadAsset");

  SaveSystem() = delete;

  static bool IsRecoord();
  // Stamps the record with the time and stores it.
  static void SaveGame(GameData& data);
  static void SaveRecordToRemote(const GameData& data);
  // Null without a readable save. An unreadable text is copied aside first, because the next save replaces it; each
  // one is kept once, under a name of its own. `keptAside` tells whether there was such a text.
  static std::unique_ptr<GameData> LoadSave(bool* keptAside = nullptr);
  static QString SerializeSaveData(const GameData& data);
  static std::unique_ptr<GameData> DeserializeSaveData(const QString& dataString);
  // Makes a record that was read from a save the current one.
  static void SetRecord(std::unique_ptr<GameData> save);

  static bool GetDownloadState();
  static void SetDowloadState(bool isDownload);
};

}  // namespace core
