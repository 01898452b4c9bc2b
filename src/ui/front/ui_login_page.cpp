/*
 * Drives the login page as a set of panel flags: name entry, welcome, loading, save choice,
 * download hint, error and sign-in popup. Show picks name entry or welcome by whether the record
 * has a player name. Registering stores the name and goes on to Login, which switches the game
 * state and brings up the loading panel. A download list is kept from SetDownloadHint until the
 * player confirms it. Texts are stored as finished strings, so a change of language has to build
 * them again.
 */
#include "ui/front/ui_login_page.h"

#include <QLocale>

#include "core/player/player_controller.h"
#include "engine/loop.h"
#include "engine/markup.h"
#include "ui/front/language_panel.h"
#include "ui/front/links.h"
#include "ui/text_adjustment.h"
#include "ui/texts.h"

namespace ui {
namespace {

constexpr int kGreetingText = 106;
constexpr int kLoadingText = 117;
constexpr int kDownloadProgressText = 144;

// Full-width punctuation, such as "，" or "、", brings its own space.
bool BringsSpace(QChar mark) {
  // "，" (U+FF0C) is caught by its wide decomposition, but "、" (U+3001) has none and needs this
  // range. The end is exclusive.
  constexpr char16_t kCjkPunctuation = 0x3000, kCjkPunctuationEnd = 0x3040;
  return mark.isPunct() && (mark.decompositionTag() == QChar::Wide ||
                            (mark.unicode() >= kCjkPunctuation && mark.unicode() < kCjkPunctuationEnd));
}

}  // namespace

TEMPLATE_TYPE(UILoginPage);

QString Greeting() {
  const QString hello = Text(kGreetingText);
  // The empty test must come first, as back() needs at least one character. "Hello," gets a space
  // before the name, a text ending in "，" does not.
  const bool spaced = !hello.isEmpty() && BringsSpace(hello.back());
  return hello + (spaced ? "" : " ") + engine::Literal(core::Record().PlayerName);
}

// Makes a snapshot of display strings, so level 12 reads "LV : 12" and later changes to the data
// do not show. The time follows the default locale.
SaveSelectComponent SaveSelectComponent::Init(const core::GameData& data) {
  return {.Name = engine::Literal(data.PlayerName),
          .Level = "LV : " + QString::number(data.playerCharacter.Level),
          .Coin = QString::number(data.Coin),
          .LastSaveTime = QLocale().toString(data.SaveTime, QLocale::ShortFormat)};
}

void UILoginPage::Show() {
  const bool isRegist = !core::Record().PlayerName.isEmpty();
  HasTexts = true;
  // Clears the panels before exactly one of name entry and welcome is raised. Close leaves
  // LoadingPage alone, so that is lowered separately below.
  Close();
  RegistPage = !isRegist;
  LoginPage = isRegist;
  LoadingPage = false;
  WarnText = false;
  TextSetting();
}

void UILoginPage::TextSetting() {
  // The greeting needs the player's name, so it waits until there is game data.
  if (core::Player().gameData) HelloText = Greeting();
  SetLoadingText(kLoadingText);
  TextAdjustment::ReEnableAll(this);
}

void UILoginPage::Close() {
  for (QProperty<bool>* panel : {&RegistPage, &LoginPage, &SelectSave, &ErrorTip, &DownloadHint}) *panel = false;
}

void UILoginPage::ShowLoading() {
  HasFixedTexts = true;
  LoadingPage = true;
  // LoginPage is not in this list; Login lowers it by calling Close first.
  for (QProperty<bool>* panel : {&ErrorTip, &SelectSave, &DownloadHint, &RegistPage, &AndroidLoginPopup})
    *panel = false;
  SetLoadingText(kLoadingText);
}

void UILoginPage::SetLoadingText(int textID) {
  // Uses the fix table, which InitFixContent fills apart from the other tables, so the text can be
  // shown before those are loaded.
  LoadingText = tables::Tables().GetFixContent(textID);
  VersionCode = platform::kVersionName;
}

void UILoginPage::SetDownLoadingText(int current, int total) {
  LoadingText = engine::Format(tables::Tables().GetFixContent(kDownloadProgressText), current, total);
}

void UILoginPage::SetDownloadHint(const flow::GameController::BundleList& dic) {
  downloadDic = dic;
  DownloadHint = true;
}

void UILoginPage::ShowAndroidLoginPopup(engine::Callback confirm, engine::Callback cancel) {
  OnConfirmAndroidLogin = std::move(confirm);
  OnCancelAndroidLogin = std::move(cancel);
  AndroidLoginPopup = true;
}

void UILoginPage::AnswerAndroidLogin(const engine::Callback& answer) {
  engine::Call(answer);
  AndroidLoginPopup = false;
}

// It stays up over the welcome or the name entry until the player has read it.
void UILoginPage::ShowUnreadableSaveTip() {
  HasTexts = true;
  UnreadableSaveTip = true;
}

void UILoginPage::ShowDownLoadFail(int textID) {
  // Holds the text's id, unlike LoadingText, which holds the finished string.
  ErrorText = textID;
  ErrorTip = true;
}

void UILoginPage::CallSelectSavePage(const core::GameData& local, const core::GameData& remote) {
  HasTexts = true;
  localComponent = SaveSelectComponent::Init(local);
  remoteComponent = SaveSelectComponent::Init(remote);
  SelectSave = true;
}

void UILoginPage::OnEditName(const QString& name) {
  playerName = name;
  // Typing can take the warning away but never raises it; that is left to OnClickRegist.
  if (!name.trimmed().isEmpty()) WarnText = false;
}

void UILoginPage::OnClickRegist() {
  // A name of spaces alone is refused, but an accepted one is stored untrimmed, so " Cat " keeps
  // its spaces.
  WarnText = playerName.value().trimmed().isEmpty();
  if (WarnText) return;
  core::Player().SetPlayerName(playerName);
  Login();
}

void UILoginPage::Login() {
  flow::Game().SwitchState(flow::GameState::LoadMainScene);
  // Close has to come before ShowLoading, which then raises the loading panel and lowers the
  // sign-in popup that Close does not touch.
  Close();
  ShowLoading();
}

void UILoginPage::OnConfirmDownLoad() {
  DownloadHint = false;
  flow::Game().StartToLoadAsset(downloadDic);
}

void UILoginPage::OnDownloadFail() {
  // Lowers the error tip and puts the loading text back before the download is ended.
  ShowLoading();
  flow::Game().EndOfDownloadAsset();
}

void UILoginPage::SwitchToLoadingPage() {
  ErrorTip = false;
  LoadingPage = true;
  flow::Game().SwitchState(flow::GameState::LoadAsset);
}

void UILoginPage::OnClickVersionTip() { OpenLink("StoreListingAddress"); }
void UILoginPage::OnClickTermOfUse() { OpenLink("TermsOfUseAddress"); }
void UILoginPage::OnClickPrivacyPolicy() { OpenLink("PrivacyPolicyAddress"); }

void UILoginPage::OnClickSwitchLanguage() {
  Language = CurrentLanguageName();
  isShowLanguageSelect = true;
}

void UILoginPage::OnSwitchLanguage(const QString& target) {
  SwitchLanguage(target);
  // Comes after the switch, so that the greeting and loading text are looked up in the new
  // language.
  TextSetting();
  CloseSelectPage();
}

void UILoginPage::Update() {
  // The back key closes the language choice if it is open, and otherwise quits the game.
  if (engine::IsBackKeyDown()) isShowLanguageSelect ? CloseSelectPage() : engine::Quit();
}

}  // namespace ui

#include "moc_ui_login_page.cpp"
