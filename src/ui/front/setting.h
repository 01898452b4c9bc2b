// The settings page: sound, language, credits, feedback, the links, game services and the reset.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

// The sound states are copies for the view, while the record holds the real values, so change the
// record and then call SwitchImage.
class Setting : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(bool, musicSwitch)
  PAGE_STATE(bool, seSwitch)
  PAGE_STATE(QString, version)
  PAGE_STATE(QString, userID)
  PAGE_STATE(QString, Language)
  PAGE_STATE(bool, Credits)
  PAGE_STATE(bool, isLanguagePanelShow)

 public:
  void Show() override;
  void OnPressBackButton() override;

  Q_INVOKABLE void OnClickMusicSwitch();
  Q_INVOKABLE void OnClickSESwitch();
  Q_INVOKABLE void OnClickSwitchLanguage();
  // An unknown name leaves the language alone but still refreshes the feed and closes the panel.
  Q_INVOKABLE void OnSwitchLanguage(const QString& target);
  Q_INVOKABLE void CloseSelectPage();
  Q_INVOKABLE void OnClickReport();
  Q_INVOKABLE void ShowCredits() { Credits = true; }
  Q_INVOKABLE void CloseCredits() { Credits = false; }
  Q_INVOKABLE void OnClickResetRecord();
  Q_INVOKABLE void OnClickTermOfUse();
  Q_INVOKABLE void OnClickPrivacyPolicy();
  Q_INVOKABLE void OnClickConnectToPlayService();

 private:
  void Init();
  void SwitchImage();
  // Static like the restart below, so that the question can hold it as a plain function without a
  // pointer to this page.
  static void OnConfirmResetRecord();
  static void RestartByChangeSetting();
};

}  // namespace ui
