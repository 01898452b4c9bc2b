#include "ui/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/enum_names.h"
#include "engine/format.h"
#include "engine/resources.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "platform/analytics.h"

namespace ui {
namespace {

constexpr char UIComponentPath[] = "UIComponent/";
constexpr size_t kMostReleasablePages = 7;
// Above the scenery.
constexpr qreal kRootLayer = 10;
// The z of each kind of page whose template chooses none; Kit's theme names the same layers.
constexpr qreal kLayers[] = {/*Normal*/ 0, /*PopUp*/ 30, /*Standalone*/ 10, /*StackedNormal*/ 20};
constexpr qreal kEffectLayer = 50;

bool IsIn(flow::GameState state) { return flow::Game().gamestate == state; }

}  // namespace

UIManager::UIManager() : root_(view::Window::Get().NewLayer(kRootLayer)) {}

engine::Error UIManager::InvalidCast(UITAG tag, const QMetaObject& wanted) {
  return engine::Error("The page " + engine::EnumName(tag) + " is not a " + wanted.className());
}

UIControllerBasic* UIManager::CreatePage(UITAG tag) {
  const QString name = UIComponentPath + engine::EnumName(tag);
  const QUrl source = engine::FindResource(name, {".qml"});
  if (source.isEmpty()) throw engine::Error("There is no template " + name);
  auto* page = view::Instantiate<UIControllerBasic>(
      source, root_.get(), {{"visible", false}, {"width", root_->width()}, {"height", root_->height()}});
  QObject::connect(root_.get(), &QQuickItem::heightChanged, page, [this, page] { page->setHeight(root_->height()); });
  page->uiTag = tag;
  if (page->z() == 0) page->setZ(kLayers[page->uiType]);
  return page;
}

UIControllerBasic& UIManager::CreateUIController(UITAG tag) {
  UIControllerBasic* page = FindController(tag);
  if (!page) UIComponent[tag] = page = CreatePage(tag);
  const QList<QQuickItem*> siblings = root_->childItems();
  if (page->uiType == UIControllerBasic::PopUp && siblings.last() != page) page->stackAfter(siblings.last());
  if (page->uiType == UIControllerBasic::Normal && siblings.first() != page) page->stackBefore(siblings.first());
  if (!page->isCache) ReleaseUnuesdUI(tag);
  return *page;
}

// Only a page that is new to the list makes room: asking again for a listed one just moves it to the end, even while
// pages in use keep the list over its size.
void UIManager::ReleaseUnuesdUI(UITAG tag) {
  const bool isNew = std::erase(removeList, tag) == 0;
  const auto unused = std::ranges::find_if(removeList, [this](UITAG other) {
    return !UIComponent[other]->IsShow() && std::ranges::count(UIStack, UIComponent[other]) == 0;
  });
  if (isNew && removeList.size() >= kMostReleasablePages && unused != removeList.end()) {
    UIComponent.extract(*unused).mapped()->Destroy();
    removeList.erase(unused);
  }
  removeList.push_back(tag);
}

void UIManager::RemoveFromStack() {
  if (!UIStack.empty()) UIStack.pop_back();
}

void UIManager::RemoveFromStack(const UIControllerBasic* page) { std::erase(UIStack, page); }

void UIManager::PopAllFromUIStack(const UIControllerBasic* keepOpen) {
  while (UIControllerBasic* top = CheckCurrentUI()) {
    UIStack.pop_back();
    if (top != keepOpen) top->Close();
  }
}

void UIManager::ModifyPreviousUI(bool isShow) {
  UIControllerBasic* top = CheckCurrentUI();
  if (!top) return;
  if (isShow) {
    top->SetActive(true);
  } else if (top->uiType == UIControllerBasic::StackedNormal) {
    UIStack.pop_back();
    top->SetActive(false);
  }
  if (!UIStack.empty()) UIStack.back()->UpdatePage();
}

void UIManager::CheckHomePageState(const UIControllerBasic& controller) {
  if (controller.uiType == UIControllerBasic::Normal || controller.uiType == UIControllerBasic::StackedNormal) {
    HomeBar::Get().Serve(controller);
  }
}

void UIManager::ServeTopPage() {
  const auto served = std::ranges::find_if(UIStack | std::views::reverse, [](const UIControllerBasic* page) {
    return page->uiType == UIControllerBasic::Normal || page->uiType == UIControllerBasic::StackedNormal;
  });
  if (served != UIStack.rend()) CheckHomePageState(**served);
}

void UIManager::InitScene() { CreateUIController(UITAG::HomePage).Show(); }

// What a level's end opens follows its result, also when a pause has paid the level before the result closed.
engine::Routine UIManager::DelayShowUI(UITAG uitag) {
  const auto resultShows = [this] {
    const UIControllerBasic* result = FindController(UITAG::BattleResult);
    return result && result->IsShow();
  };
  co_await engine::EndOfFrame{};
  while (resultShows()) co_await engine::NextFrame{};
  CreateUIController(uitag).Show();
}

// The stack and the release list go too: frames still pass before the scene ends, and they would hold dead pages.
void UIManager::ClearAllUI() {
  UIStack.clear();
  removeList.clear();
  for (const auto& [tag, page] : std::exchange(UIComponent, {})) page->Destroy();
}

void UIManager::ResetData() {
  ClearAllUI();
  for (QQuickItem* child : root_->childItems()) {
    if (auto* element = qobject_cast<view::Element*>(child)) element->Destroy();
  }
  InitScene();
}

std::vector<UIControllerBasic*> UIManager::ShownPages() const {
  std::vector<UIControllerBasic*> shown;
  for (const auto& [tag, page] : UIComponent) {
    if (page->IsShow()) shown.push_back(page);
  }
  std::ranges::stable_sort(shown, {}, [](const UIControllerBasic* page) { return page->uiTag != UITAG::HomePage; });
  return shown;
}

void UIManager::PlayConsumeEffect(const QString& kind, int num, QPointF pos) {
  const QString text = (num > 0 ? "+" : "") + QString::number(num);
  view::Instantiate(engine::FindResource("Prefabs/ConsumeEffect.qml"), root_.get(),
                    {{"kind", kind}, {"text", text}, {"x", pos.x()}, {"y", pos.y()}, {"z", kEffectLayer}});
}

void UIManager::Update() {
  if (engine::IsBackKeyDown()) OnBackKey();
  if (std::exchange(appOpenPending_, false)) platform::LogEvent(platform::kEventAppOpen);
}

void UIManager::OnBackKey() {
  if (!flow::GameController::Existing() || IsIn(flow::GameState::Restart)) return;
  if (IsIn(flow::GameState::Battle)) return SetBattlePaused(!CreateUIController(UITAG::BattlePause).IsShow());
  // A key meant for the pause page may come just after the last blow, and must not throw the level away.
  if (UIStack.empty() && IsIn(flow::GameState::Level)) return;
  // The key would reach the page below, and on the feed end the game.
  if (std::ranges::any_of(ShownPages(), &UIControllerBasic::IsOpening)) return;
  if (UIStack.empty()) return engine::Quit();
  UIStack.back()->OnPressBackButton();
  // The feed would cover a running level.
  if (UIStack.empty() && IsIn(flow::GameState::Home)) CreateUIController(UITAG::Newsfeed).Show();
}

void UIManager::SetBattlePaused(bool paused) {
  UIControllerBasic& page = CreateUIController(UITAG::BattlePause);
  flow::Game().SetBattlePause(paused);
  paused ? page.Show() : page.Close();
}

void UIManager::OnApplicationPause(bool pauseStatus) {
  engine::LogInfo("Pause : " + engine::ToText(pauseStatus));
  appOpenPending_ = appOpenPending_ || !pauseStatus;
  if (!pauseStatus || !flow::GameController::Existing()) return;
  engine::LogInfo(engine::ToText(IsIn(flow::GameState::Battle)));
  if (IsIn(flow::GameState::Battle)) {
    const bool hidden = !CreateUIController(UITAG::BattlePause).IsShow();
    engine::LogInfo("Show : " + engine::ToText(hidden));
    if (hidden) SetBattlePaused(true);
  }
}

}  // namespace ui
