// The screen manager: makes pages from their templates, caches and stacks them, and answers the back key and the
// application's pause.
#pragma once

#include <QPointF>
#include <map>
#include <memory>
#include <vector>

#include "engine/port.h"
#include "engine/singleton.h"
#include "ui/ui_controller_basic.h"

namespace ui {

// What this floor asks of the home tab bar.
class HomeBar : public engine::Port<HomeBar> {
 public:
  virtual void Serve(const UIControllerBasic& /*page*/) {}
  virtual void UpdateTitle() {}
};

class UIManager : public engine::Singleton<UIManager> {
 public:
  UIManager();

  // The page of that tag, made on first use. Throws when its template is missing or of another class. The page may
  // be released by later requests, so ask again rather than keep it.
  UIControllerBasic& CreateUIController(UITAG tag);
  template <class T = UIControllerBasic>
  T& GetController(UITAG tag) {
    if (T* page = dynamic_cast<T*>(&CreateUIController(tag))) return *page;
    throw InvalidCast(tag, T::staticMetaObject);
  }
  // The page if it exists, without counting as a request.
  template <class T = UIControllerBasic>
  T* FindController(UITAG tag) const {
    const auto page = UIComponent.find(tag);
    return page == UIComponent.end() ? nullptr : dynamic_cast<T*>(page->second);
  }

  void PushToUIStack(UIControllerBasic* UI) { UIStack.push_back(UI); }
  void RemoveFromStack();
  // Wherever it lies.
  void RemoveFromStack(const UIControllerBasic* page);
  void PopAllFromUIStack(const UIControllerBasic* keepOpen = nullptr);
  UIControllerBasic* CheckCurrentUI() const { return UIStack.empty() ? nullptr : UIStack.back(); }
  void ModifyPreviousUI(bool isShow);
  void CheckHomePageState(const UIControllerBasic& controller);
  // Once a page that the home bar served has left, the bar serves the page that is on top again.
  void ServeTopPage();

  void InitScene();
  void RegisterDelayShowUI(UITAG uitag) { StartRoutine(DelayShowUI(uitag)); }
  engine::Routine DelayShowUI(UITAG uitag);
  void ClearAllUI();
  void ResetData();

  // A number that floats up from `pos` of the canvas.
  void PlayFoodConsumeEffect(int num, QPointF pos) { PlayConsumeEffect("Food", num, pos); }
  void PlayHPConsumeEffect(int num, QPointF pos) { PlayConsumeEffect("HP", num, pos); }
  void PlayMoneyConsumeEffect(int num, QPointF pos) { PlayConsumeEffect("Money", num, pos); }

  const std::vector<UIControllerBasic*>& Stack() const { return UIStack; }
  std::vector<UIControllerBasic*> ShownPages() const;

 protected:
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  static engine::Error InvalidCast(UITAG tag, const QMetaObject& wanted);
  UIControllerBasic* CreatePage(UITAG tag);
  void ReleaseUnuesdUI(UITAG tag);
  void OnBackKey();
  void SetBattlePaused(bool paused);
  void PlayConsumeEffect(const QString& kind, int num, QPointF pos);

  std::unique_ptr<QQuickItem> root_;
  std::vector<UIControllerBasic*> UIStack;
  std::map<UITAG, UIControllerBasic*> UIComponent;
  std::vector<UITAG> removeList;  // least recently requested first
  bool appOpenPending_ = false;
};

inline UIManager& Screens() { return UIManager::Get(); }

// `Page(UITAG::Newsfeed).Show()`, or `Page<UIGameInfo>(UITAG::GameInfo).Show(203, 204)`.
template <class T = UIControllerBasic>
T& Page(UITAG tag) {
  return Screens().GetController<T>(tag);
}

}  // namespace ui
