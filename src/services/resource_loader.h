// Templates, sounds and tables by name: the downloaded one, else the built-in one. A miss is logged as an error and
// yields nothing (an empty address), or the default where one is named.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace services {

class ResourceLoader {
 public:
  static QUrl LoadBattleScene(const QString& name);
  // A share-story background, or the default one.
  static QUrl LoadBattleSceneUI(const QString& name);
  static QUrl LoadBattleEventObject(const QString& name);
  static QUrl LoadStateSelectScene(const QString& name);
  static bool HasStateSelectScene(const QString& name);
  static QUrl LoadEnemy(const QString& name);
  static QUrl LoadAudio(const QString& name);
  // A story page, or the default one.
  static QUrl LoadStory(const QString& name);

  // The table's text.
  static std::optional<QString> LoadCSV(const QString& name);
};

}  // namespace services
