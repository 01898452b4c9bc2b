#include "screens/home/ui_newbie.h"

#include "flow/game_controller.h"
#include "screens/home/spotlight.h"
#include "screens/home/ui_card_deck.h"
#include "screens/home/ui_hero_info.h"
#include "ui/front/links.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using ui::UITAG;

// The slot that the first phone leaves empty.
constexpr int kFreeSlot = 405;
constexpr int kHeroInfoStep = 1, kEquipmentStep = 3;

UIHeroInfo& HeroInfo() { return ui::Page<UIHeroInfo>(UITAG::HeroInfo); }

bool HasComeIn(const QQuickItem& step) {
  const auto* spotlight = qobject_cast<const Spotlight*>(&step);
  return !spotlight || spotlight->Shown.value();
}

}  // namespace

TEMPLATE_TYPE(UINewbie);
TEMPLATE_TYPE(UINewbieBattle);
TEMPLATE_TYPE(UINewbie_Rating);
TEMPLATE_TYPE(UIHint_Equipment);
TEMPLATE_TYPE(UIHint_SkillLevelUp);

void UINewbie::Begin(Guide guide) {
  CurrentGuide = guide;
  StepIndex = 0;
  NextStep();
}

void UINewbie::NextStep() {
  if (CurrentGuide == Guide::None) return;
  const QList<QQuickItem*> all = steps->childItems();
  const int next = StepIndex;
  // A tap while the step on screen is still coming in would skip words that the player never saw.
  if (next > 0 && next <= all.size() && !HasComeIn(*all[next - 1])) return;
  for (int i = 0; i < all.size(); ++i) all[i]->setVisible(i == next);
  if (next < all.size()) {
    if (CurrentGuide == Guide::HeroInfo && next == kHeroInfoStep) HeroInfo().Show();
    if (CurrentGuide == Guide::HeroInfo && next == kEquipmentStep) HeroInfo().SwitchPanel(UIHeroInfo::Equipment);
    StepIndex = next + 1;
    return;
  }
  if (CurrentGuide == Guide::CardDeck) ui::Page<UICardDeck>(UITAG::CardDeck).OnClickSlot(kFreeSlot);
  StepIndex = 0;
  CurrentGuide = Guide::None;
  Close();
}

void UINewbieBattle::Close() {
  flow::Game().SetBattlePause(false);
  UINewbie::Close();
}

// The pause page can open over the tutorial, and resumes the battle when it closes.
void UINewbieBattle::Update() {
  if (flow::Game().gamestate == flow::GameState::Battle) flow::Game().SetBattlePause(true);
}

void UINewbie_Rating::OnClickRating() {
  ui::OpenLink("StoreListingAddress");
  Close();
}

void UIHint_Equipment::OnClickGo() {
  HeroInfo().Show();
  HeroInfo().DelaySwitchPanel(UIHeroInfo::Equipment);
}

void UIHint_SkillLevelUp::OnClickGo() { ui::Page(UITAG::CardDeck).Show(); }

}  // namespace screens

#include "moc_ui_newbie.cpp"
