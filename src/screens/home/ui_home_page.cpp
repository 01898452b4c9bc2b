/*
 * Keeps the home bars in step with the player's state and sends each tab click through `OpenTab`.
 * The dots are recomputed when the page is shown, by a timer in `Update`, and on some tab clicks.
 * Other pages set the highlighted tab, the coins and the information button through the public
 * methods.
 */
#include "screens/home/ui_home_page.h"

#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "services/audio_manager.h"
#include "ui/popups/ui_game_info.h"
#include "ui/text_adjustment.h"
#include "ui/ui_manager.h"

namespace screens {

using core::Record;
using ui::UITAG;

TEMPLATE_TYPE(UIHomePage);

UIHomePage& HomePage() { return ui::Page<UIHomePage>(UITAG::HomePage); }

void UIHomePage::Show() {
  CheckRedDot();
  SwitchButton(UITAG::Newsfeed);
  UpdateCoinInfo();
  UIControllerBasic::Show();
}

void UIHomePage::SwitchButton(UITAG tag) { SelectedTab = engine::EnumName(tag); }
void UIHomePage::UpdateCoinInfo() { MoneyText = QString::number(Record().Coin); }
void UIHomePage::UpdateTitle() { ui::TextAdjustment::ReEnableAll(this); }

void UIHomePage::SetHomePageState(HomePageState state) {
  homePageState = state;
  InfoButton = state != HomePageState::Normal;
}

void UIHomePage::CheckRedDot() {
  const core::PlayerController& player = core::Player();
  const bool canUpgrade = player.CheckRuneUpgrade();
  PostRedDot = player.IsPostUnread();
  MessageRedDot = player.IsMessageUnread();
  // A possible rune upgrade lights the deck's dot by itself, so the blue colour never comes
  // without a dot.
  CardDeckRedDot = player.IsCardDeckUnread() || canUpgrade;
  CardDeckDotIsBlue = canUpgrade;
  NotificationRedDot = player.IsNotifUnRead();
  // A true result lights the dot, here and for the store below, whatever the names of the two
  // calls suggest.
  InfoPageRedDot = player.IsHeroInfoRead();
  StoreRedDot = player.IsStorePageRead();
}

void UIHomePage::Update() {
  ReflashTimer -= engine::DeltaTime();
  if (ReflashTimer >= 0) return;
  // Set back to 1 rather than increased by 1, so a long frame leads to one check and not to
  // several in a row.
  ReflashTimer = 1;
  CheckRedDot();
}

void UIHomePage::OpenTab(const Tab& tab) {
  ui::Page(tab.closed ? UITAG::FunctionBlock : tab.page).Show();
  if (!tab.closed && tab.checksDots) CheckRedDot();
  // Has to follow `CheckRedDot`, which could light the dot again. A later check from `Update`
  // still can, if the player object goes on reporting something unread.
  if (tab.hiddenDot) *tab.hiddenDot = false;
  services::AudioManager::Get().PlaySE(services::SoundEffect::ButtonSE);
  SwitchButton(tab.button);
}

void UIHomePage::OnClickNews() {
  OpenTab({.closed = Record().isPostClosed, .page = UITAG::Newsfeed, .hiddenDot = &PostRedDot});
}

// With no `button` given, the tab is highlighted under the tag of its page. A closed tab is
// highlighted too, although `FunctionBlock` is what opens.
void UIHomePage::OnClickCardDeck() { OpenTab({.closed = Record().isBattleClosed, .page = UITAG::CardDeck}); }

void UIHomePage::OnClickLiveStream() {
  OpenTab({.closed = Record().isBattleClosed, .page = UITAG::StageSelect, .button = UITAG::LiveStreaming});
}

void UIHomePage::OnClickMessage() {
  OpenTab({.closed = Record().isMessageClosed,
           .page = UITAG::MessageList,
           .button = UITAG::Message,
           .hiddenDot = &MessageRedDot});
}

void UIHomePage::OnClickMenu() { OpenTab({.closed = Record().isShopClosed, .page = UITAG::Menu, .checksDots = false}); }
void UIHomePage::OnClickHeroInfo() { OpenTab({.closed = Record().isShopClosed, .page = UITAG::HeroInfo}); }

void UIHomePage::OnClickNotificationPage() {
  OpenTab({.closed = Record().isShopClosed, .page = UITAG::NotificationPage, .checksDots = false});
}

// Sets no `closed` flag, so this tab is never blocked.
void UIHomePage::OnClickStore() { OpenTab({.page = UITAG::StorePage, .checksDots = false}); }

void UIHomePage::OnClickInfo() {
  constexpr int kHeroHelp = 203, kMapHelp = 234;
  if (homePageState == HomePageState::Normal) return;
  ui::ShowGameInfo(homePageState == HomePageState::HeroInfo ? kHeroHelp : kMapHelp);
}

}  // namespace screens

#include "moc_ui_home_page.cpp"
