/*
 * Runs the settings page over the shared game record. A sound switch changes the record, tells the
 * audio manager, copies the flags back to the page and saves. The language panel and the credits
 * are layers on the page, kept as flags that the back button looks at first. Reset and
 * reconnecting to game services go through a question before the game restarts or is reset.
 */
#include "ui/front/setting.h"

#include <QSysInfo>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"
#include "services/audio_manager.h"
#include "services/platform_login.h"
#include "ui/front/language_panel.h"
#include "ui/front/links.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace ui {
namespace {

constexpr int kResetQuestion = 247;
constexpr int kRestartQuestion = 352;

// Encodes the text as UTF-8 percent codes, so a space becomes %20 and "&" becomes %26. Otherwise
// an "&" in a player's name would end the body field of the mail address. The result is plain
// ASCII, which fromLatin1 keeps intact.
QString MyEscapeURL(const QString& url) { return QString::fromLatin1(QUrl::toPercentEncoding(url)); }

QString FeedbackBody() {
  // With the break added by join, two empty lines lie between the prompt and the row of 36 dashes,
  // as room for the player's words.
  const QStringList lines = {Text(241) + "\r\n\r\n",
                             QString(36, '-'),
                             Text(242),
                             Text(243) + core::Record().PlayerName,
                             Text(244) + core::Player().UserID,
                             Text(245) + platform::kVersionName,
                             Text(246) + QSysInfo::prettyProductName()};
  return lines.join("\r\n") + "\r\n";
}

}  // namespace

using core::Record;
using core::SaveSystem;

TEMPLATE_TYPE(Setting);

void Setting::Show() {
  // The page states are refilled on each showing, which also closes a panel or credits left open.
  Init();
  UIControllerBasic::Show();
}

void Setting::Init() {
  SwitchImage();
  version = platform::kVersionName;
  userID = "ID : " + core::Player().UserID;
  isLanguagePanelShow = false;
  Credits = false;
}

void Setting::SwitchImage() {
  musicSwitch = Record().IsPlayMusic;
  seSwitch = Record().IsPlaySE;
}

void Setting::OnPressBackButton() {
  // One press undoes one layer: language panel, then credits, then the page itself.
  if (isLanguagePanelShow) {
    CloseSelectPage();
  } else if (Credits) {
    CloseCredits();
  } else {
    Page(UITAG::Menu).Show();
  }
}

void Setting::OnClickMusicSwitch() {
  Record().IsPlayMusic = !Record().IsPlayMusic;
  services::AudioManager::Get().SwitchMusic();
  SwitchImage();
  SaveSystem::SaveGame(Record());
}

void Setting::OnClickSESwitch() {
  Record().IsPlaySE = !Record().IsPlaySE;
  services::AudioManager::Get().SwitchSE();
  SwitchImage();
  SaveSystem::SaveGame(Record());
}

void Setting::OnClickSwitchLanguage() {
  Language = CurrentLanguageName();
  isLanguagePanelShow = true;
}

void Setting::OnSwitchLanguage(const QString& target) {
  // The language goes first because texts are looked up in whatever language is current. The posts
  // are marked dirty before the feed is shown and updated, and CloseSelectPage saves at the end.
  SwitchLanguage(target);
  core::Player().isPostDataDirty = true;
  UIControllerBasic& feed = Page(UITAG::Newsfeed);
  feed.Show();
  feed.UpdatePage();
  HomeBar::Get().UpdateTitle();
  CloseSelectPage();
}

void Setting::CloseSelectPage() {
  isLanguagePanelShow = false;
  // Saves on leaving by the back button as well, even if no language was picked.
  SaveSystem::SaveGame(Record());
}

void Setting::OnClickReport() {
  platform::Shell::Get().OpenAddress("mailto:" + engine::Setting("SupportMailAddress") +
                                     "?subject=" + MyEscapeURL("Feedback") + "&body=" + MyEscapeURL(FeedbackBody()));
}

void Setting::OnClickResetRecord() { AskQuestion(Text(kResetQuestion), OnConfirmResetRecord); }

void Setting::OnConfirmResetRecord() { flow::Game().ResetGame(); }

void Setting::OnClickTermOfUse() { OpenLink("TermsOfUseAddress"); }
void Setting::OnClickPrivacyPolicy() { OpenLink("PrivacyPolicyAddress"); }

void Setting::OnClickConnectToPlayService() {
  // Both preferences are written before the question, so they stand whatever the player answers; a
  // yes adds the restart.
  engine::Prefs().SetString(services::PlatformLogin::SkipAndroidLogin, "false");
  // A "no" to the first start's question would keep the sign-in anonymous for ever.
  engine::Prefs().SetString(core::GlobalDefine::AndroidLoginName, "True");
  AskQuestion(Text(kRestartQuestion), RestartByChangeSetting);
}

void Setting::RestartByChangeSetting() { flow::Game().SwitchState(flow::GameState::Restart); }

}  // namespace ui

#include "moc_setting.cpp"
