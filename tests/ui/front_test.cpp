/*
 * Drives login, settings and saving through the screen, by tapping handlers by name, typing and
 * pressing back, and then checks the visible text, the game state and the record. Launch() starts
 * the game again on what is stored, so a second launch within a test shows what was really saved.
 * The online cases go through StartOnline() and then Register(), which ends at Home, where the
 * settings can be opened.
 */
#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "drive/commands.h"
#include "engine/preferences.h"
#include "platform/device.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"

namespace {

using core::Record;

class Front : public test::ScreenTest {
 protected:
  // The settings are reached through the menu, so the order of the taps matters.
  void OpenSettings() {
    Tap("OnClickMenu");
    Tap("OnClickSetting");
  }
  void StartOnline() {
    // Set before Launch() so that the game starts up online.
    options.offline = false;
    Launch();
    Tap("OnClickConfirmAndroidLogin");
  }
  void Register(const QString& name) {
    ASSERT_TRUE(WaitFor("OnClickRegist"));
    Do("type " + name);
    Tap("OnClickRegist");
    ASSERT_EQ(drive::GameStateName(), "Home");
  }
};

TEST_F(Front, ANameMustNotBeBlankAndIsShownAsTyped) {
  constexpr int kBlankNameText = 103;
  Launch();
  Do("type   ");
  Tap("OnClickRegist");
  EXPECT_EQ(drive::GameStateName(), "SceneLogin");
  EXPECT_TRUE(Shows(ui::Text(kBlankNameText)));
  Do("type <b>");
  EXPECT_FALSE(Shows(ui::Text(kBlankNameText)));
  // Typing appends, so the name becomes <b>{0}</b>. After the relaunch it must appear letter for
  // letter, neither read as markup nor filled in as a placeholder.
  Register("{0}</b>");
  EXPECT_TRUE(Shows("600"));
  Launch();
  EXPECT_TRUE(Shows("<b>{0}</b>"));
  EXPECT_TRUE(CanTap("Login"));
}

TEST_F(Front, TheWelcomeBackSpacesTheNameAsItsLanguageDoes) {
  StartAtHome();
  Launch();
  // Languages 1 and 2 use the full-width comma without a space, language 0 a comma and a space.
  for (const auto& [language, greeting] : {std::pair{1, "嗨，Robin"}, {2, "嗨，Robin"}, {0, "Hi, Robin"}}) {
    Tap("OnClickSwitchLanguage");
    Tap("OnSwitchLanguage#" + QString::number(language));
    EXPECT_TRUE(Shows(greeting)) << greeting;
  }
}

TEST_F(Front, TheBackKeyClosesTheLanguagePanelBeforeItQuits) {
  Launch();
  Tap("OnClickSwitchLanguage");
  Tap("OnSwitchLanguage#2");
  EXPECT_TRUE(Shows("使用条款"));
  Tap("OnClickSwitchLanguage");
  Do("back");
  EXPECT_FALSE(engine::IsQuitting());
  Do("back");
  EXPECT_TRUE(engine::IsQuitting());
}

TEST_F(Front, SwitchesAndLanguageAreStoredAtOnce) {
  StartAtHome();
  OpenSettings();
  Tap("OnClickMusicSwitch");
  // LoadSave() reads the stored record instead of the one in memory, so the tap itself must have
  // written it.
  EXPECT_FALSE(core::SaveSystem::LoadSave()->IsPlayMusic);
  Tap("OnClickSESwitch");
  EXPECT_FALSE(core::SaveSystem::LoadSave()->IsPlaySE);
  Tap("OnClickSwitchLanguage");
  Tap("OnSwitchLanguage#1");
  EXPECT_EQ(TopPage(), "Newsfeed");
  EXPECT_TRUE(Shows("開播"));
  Launch();
  EXPECT_TRUE(Shows("登入"));
}

TEST_F(Front, QuittingByTheBackKeyKeepsWhatChangedSinceTheLastSave) {
  StartAtHome();
  // Changed directly, without a call that saves, so only quitting can store the new value.
  Record().Coin = 4321;
  Do("back");
  ASSERT_TRUE(engine::IsQuitting());
  StartAtHome();
  EXPECT_EQ(Record().Coin, 4321);
}

TEST_F(Front, TheFeedbackMailEscapesWhatThePlayerTyped) {
  // Takes the place of the platform's shell and keeps the address instead of opening it.
  struct Mail : platform::Shell {
    void OpenAddress(const QString& opened) override { address = opened; }
    QString address;
  };
  engine::Wired<Mail> mail;
  StartAtHome();
  core::Player().SetPlayerName("A b&cc=x");
  OpenSettings();
  Tap("OnClickReport");
  EXPECT_TRUE(mail.address.contains("?subject=Feedback&body="));
  // Unescaped, the & would end the body field and start another. Space, & and = become %20, %26
  // and %3D, and %0D%0A is the line break after the name.
  EXPECT_TRUE(mail.address.contains("A%20b%26cc%3Dx%0D%0A"));
}

TEST_F(Front, RestartAndResetWorkTwiceInARow) {
  StartOnline();
  Register("Robin");
  for (int round = 0; round < 2; ++round) {
    core::Player().AddCoin(50);
    OpenSettings();
    Tap("OnClickConnectToPlayService");
    Tap("YesActionFunc");
    ASSERT_TRUE(WaitFor("Login"));
    Tap("Login");
    // A new record starts with 600 coins, so 650 shows that the coins survived the restart. The
    // reset brings back 600, from which the second round starts again.
    EXPECT_EQ(Record().Coin, 650);

    OpenSettings();
    Tap("OnClickResetRecord");
    Tap("YesActionFunc");
    ASSERT_TRUE(WaitFor("OnClickConfirmAndroidLogin"));
    Tap("OnClickConfirmAndroidLogin");
    Register("Wren");
    EXPECT_EQ(Record().Coin, 600);
  }
}

TEST_F(Front, APlayerWhoDeclinedTheGameServicesCanConnectLater) {
  options.offline = false;
  Launch();
  Tap("OnClickCancelAndroidLogin");
  Register("Robin");
  OpenSettings();
  Tap("OnClickConnectToPlayService");
  Tap("YesActionFunc");
  ASSERT_TRUE(WaitFor("Login"));
  EXPECT_TRUE(WasLogged("Login Success"));
}

TEST_F(Front, ANewerCloudRecordIsOfferedBesideTheLocalOne) {
  StartOnline();
  Register("Robin");
  const QString older = engine::Prefs().GetString("Save");
  Do("clock 2023-05-10T11:00:00");
  core::Player().AddCoin(311);
  Wait(0.1);
  core::SaveSystem::SaveRecordToRemote(Record());
  Wait(0.1);
  // Puts the local save back to 600 coins, while the cloud keeps the later one with 600 + 311 =
  // 911.
  engine::Prefs().SetString("Save", older);

  Launch();
  EXPECT_TRUE(Shows("600") && Shows("911"));
  Tap("OnClickRemoteSave");
  Tap("Login");
  EXPECT_EQ(Record().Coin, 911);
}

TEST_F(Front, AcceptingTheDownloadWithNothingPublishedRestartsIntoTheGame) {
  StartOnline();
  Register("Robin");
  Do("open DownloadHint");
  Tap("OnClick");
  ASSERT_TRUE(WaitFor("Login"));
  Tap("Login");
  EXPECT_EQ(drive::GameStateName(), "Home");
  // The download counts as done even though there was nothing to fetch, and the player is back at
  // Home.
  EXPECT_TRUE(core::SaveSystem::GetDownloadState());
}

}  // namespace
