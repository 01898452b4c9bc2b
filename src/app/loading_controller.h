// Runs the loading scene: puts up the login page, binds the game controller to it and starts the game.
#pragma once

#include <QQuickItem>
#include <memory>

#include "engine/component.h"

namespace core {
class GameData;
}
namespace ui {
class UILoginPage;
}

namespace app {

class LoadingController : public engine::Component {
 public:
  LoadingController();

 protected:
  void Start() override;

 private:
  void OndownloadFail(int textID);
  void OnSaveConflict(const core::GameData& local, const core::GameData& remote);
  void UseLocalSave();
  void UseRemoteSave();

  std::unique_ptr<QQuickItem> layer_;
  ui::UILoginPage* loginPage;
  // The two copies of the save choice.
  std::shared_ptr<const core::GameData> localData;
  std::shared_ptr<const core::GameData> remoteData;
};

}  // namespace app
