// The one screen of the loading scene: the loading view, start-up's questions, and the welcome or the name entry.
#pragma once

#include <QStringList>

#include "core/record/game_data.h"
#include "engine/view/element.h"
#include "flow/game_controller.h"

namespace ui {

// One card of the choice between the device's record and the cloud's.
struct SaveSelectComponent {
  Q_GADGET
  VALUE_FIELD(QString, Name)
  VALUE_FIELD(QString, Level)
  VALUE_FIELD(QString, Coin)
  VALUE_FIELD(QString, LastSaveTime)

 public:
  static SaveSelectComponent Init(const core::GameData& data);
};

class UILoginPage : public view::Element {
  Q_OBJECT
  PAGE_STATE(bool, RegistPage)
  PAGE_STATE(bool, LoginPage)
  PAGE_STATE(bool, LoadingPage)
  PAGE_STATE(bool, ErrorTip)
  PAGE_STATE(bool, SelectSave)
  PAGE_STATE(bool, DownloadHint)
  PAGE_STATE(bool, VersionTip)
  PAGE_STATE(bool, AndroidLoginPopup)
  PAGE_STATE(bool, UnreadableSaveTip)
  PAGE_STATE(bool, isShowLanguageSelect)
  PAGE_STATE(bool, WarnText)
  // The built-in texts and the other tables arrive one after the other, and no caption may be asked for earlier.
  PAGE_STATE(bool, HasFixedTexts)
  PAGE_STATE(bool, HasTexts)
  PAGE_STATE(QString, playerName)
  PAGE_STATE(QString, HelloText)
  PAGE_STATE(QString, LoadingText)
  PAGE_STATE(QString, VersionCode)
  PAGE_STATE(int, ErrorText)
  PAGE_STATE(QString, DebugText)
  PAGE_STATE(QString, Language)
  PAGE_STATE(ui::SaveSelectComponent, localComponent)
  PAGE_STATE(ui::SaveSelectComponent, remoteComponent)

 public:
  void Show();
  void Close();
  void ShowLoading();
  void SetLoadingText(int textID);
  void SetDownLoadingText(int current, int total);
  void SetDownloadHint(const flow::GameController::BundleList& dic);
  void ShowVersionTip() { VersionTip = true; }
  void ShowAndroidLoginPopup(engine::Callback confirm, engine::Callback cancel);
  void ShowUnreadableSaveTip();
  void ShowDownLoadFail(int textID);
  void CallSelectSavePage(const core::GameData& local, const core::GameData& remote);
  void SetDebugText(const QString& text) { DebugText = text; }

  // The warning about a blank name goes once a name is typed.
  Q_INVOKABLE void OnEditName(const QString& name);
  Q_INVOKABLE void OnClickRegist();
  Q_INVOKABLE void Login();
  Q_INVOKABLE void OnConfirmDownLoad();
  Q_INVOKABLE void OnDownloadFail();
  Q_INVOKABLE void SwitchToLoadingPage();
  Q_INVOKABLE void OnClickVersionTip();
  Q_INVOKABLE void OnClickConfirmAndroidLogin() { AnswerAndroidLogin(OnConfirmAndroidLogin); }
  Q_INVOKABLE void OnClickCancelAndroidLogin() { AnswerAndroidLogin(OnCancelAndroidLogin); }
  Q_INVOKABLE void OnClickUnreadableSaveTip() { UnreadableSaveTip = false; }
  Q_INVOKABLE void OnClickSwitchLanguage();
  Q_INVOKABLE void OnSwitchLanguage(const QString& target);
  Q_INVOKABLE void CloseSelectPage() { isShowLanguageSelect = false; }
  Q_INVOKABLE void OnClickTermOfUse();
  Q_INVOKABLE void OnClickPrivacyPolicy();
  Q_INVOKABLE void OnClickLocalSave() { engine::Call(UseLocalCallback); }
  Q_INVOKABLE void OnClickRemoteSave() { engine::Call(UseRemoteCallback); }

  engine::Callback UseLocalCallback;
  engine::Callback UseRemoteCallback;

 protected:
  void Update() override;

 private:
  void TextSetting();
  void AnswerAndroidLogin(const engine::Callback& answer);

  flow::GameController::BundleList downloadDic;
  engine::Callback OnConfirmAndroidLogin;
  engine::Callback OnCancelAndroidLogin;
};

// "Hello" and the player's name.
QString Greeting();

}  // namespace ui
