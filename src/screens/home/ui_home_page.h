// The bars that stay on screen at home: the tabs with their red dots, the coins and the information button.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

enum class HomePageState { Normal, StageSelect, HeroInfo };

class UIHomePage : public ui::UIControllerBasic {
  Q_OBJECT
  // The name of the tag that was last passed to `SwitchButton`.
  PAGE_STATE(QString, SelectedTab)
  PAGE_STATE(QString, MoneyText)
  PAGE_STATE(bool, InfoButton)
  PAGE_STATE(bool, PostRedDot)
  PAGE_STATE(bool, CardDeckRedDot)
  // The deck's dot is blue while a rune can be upgraded.
  PAGE_STATE(bool, CardDeckDotIsBlue)
  PAGE_STATE(bool, MessageRedDot)
  PAGE_STATE(bool, NotificationRedDot)
  PAGE_STATE(bool, StoreRedDot)
  PAGE_STATE(bool, InfoPageRedDot)

 public:
  void Show() override;
  // The live tab goes by `LiveStreaming`, and the chat tab by `Message`.
  void SwitchButton(ui::UITAG tag);
  void CheckRedDot();
  void UpdateCoinInfo();
  void UpdateTitle();
  void SetHomePageState(HomePageState state);

  Q_INVOKABLE void OnClickNews();
  Q_INVOKABLE void OnClickCardDeck();
  Q_INVOKABLE void OnClickLiveStream();
  Q_INVOKABLE void OnClickMessage();
  Q_INVOKABLE void OnClickMenu();
  Q_INVOKABLE void OnClickHeroInfo();
  Q_INVOKABLE void OnClickNotificationPage();
  Q_INVOKABLE void OnClickStore();
  Q_INVOKABLE void OnClickInfo();

 protected:
  void Update() override;

 private:
  struct Tab {
    bool closed = false;
    ui::UITAG page;
    ui::UITAG button = page;
    bool checksDots = true;
    QProperty<bool>* hiddenDot = nullptr;
  };
  void OpenTab(const Tab& tab);

  float ReflashTimer = 0;
  HomePageState homePageState = HomePageState::Normal;
};

UIHomePage& HomePage();

}  // namespace screens
