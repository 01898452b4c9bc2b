// The battle screen's hand of three cards, and its look at the draw pile.
#include "screens/battle/battle_ui.h"
#include "services/image_loader.h"

namespace screens {
namespace {

constexpr int kPreviewedCards = 3;

}  // namespace

// The new view takes the slot's card from the battle manager, so the manager must hold that card
// first. CardViews[slot] changes only on the last line; until then it points at the view being
// replaced.
void BattleUI::DealCard(int slot) {
  auto* card = view::Instantiate<BattleUICard>(BattlePiece("HandCard"), cardViewRoot);
  card->setPosition(SlotAnchor(slot)->position());
  card->SetCardByData(currentBattleManager->currentActionCard.at(slot));
  card->index = slot;
  card->OnClickCardCallBack = [this](int index, BattleUICard& view) { OnUseCard(index, view); };
  card->OnPressDownCardCallBack = [this](int, BattleUICard& view) {
    const core::ActionCard& rune = *view.currentActionCard;
    ShowInfo(rune.Name(), rune.Level, rune.Description());
  };
  card->OnPressUpCardCallBack = [this](int, BattleUICard&) { Info = false; };
  // Cards overlap from left to right: a new card for slot 1 is drawn beneath slot 2's and above
  // slot 0's. The right neighbour may still be null during the first deal, but the left one is
  // used unchecked, so that deal has to run from slot 0 upward.
  if (slot + 1 < std::ssize(CardViews) && CardViews[slot + 1]) card->stackBefore(CardViews[slot + 1]);
  if (slot > 0) card->stackAfter(CardViews[slot - 1]);
  CardViews[slot] = card;
}

void BattleUI::SetUpDeck() {
  const battle::Cards next = currentBattleManager->GetCurrentCardPool();
  QList<QUrl> pictures;
  for (int i = 0; i < kPreviewedCards; ++i) {
    // A short pool is padded: with one card left, the row is that card and two "RuneEmpty"
    // pictures.
    pictures << services::ImageLoader::LoadRuneImageByFilename(i < std::ssize(next) ? next[i]->RuneImage()
                                                                                    : "RuneEmpty");
  }
  CarddeckImage = pictures;
}

void BattleUI::OnUseCard(int index, BattleUICard& card) {
  if (!currentBattleManager->CardUsable(index)) return;
  if (!currentBattleManager->isManaEnough(index)) {
    view::InstantiateItem(BattlePiece("ManaNotEnough"), manaErrorArea, {{"x", card.x() + card.width() / 2}});
    return card.SetTrigger("Refuse");
  }
  // Tested after mana, so under auto attack a tap on a card that costs too much still gets the
  // refusal.
  if (currentBattleManager->isAutoAttack) return;
  currentBattleManager->UseCard(index);
  ReplacePlayedCard(index);
}

void BattleUI::ReplacePlayedCard(int slot) {
  // Must precede DealCard, which overwrites the slot; the PlayEnter below then reaches the new
  // view.
  CardViews[slot]->PlayUse();
  DealCard(slot);
  CardViews[slot]->PlayEnter();
  SetUpDeck();
}

void BattleUI::SetUsableColor() {
  for (BattleUICard* card : CardViews) {
    card->SetUsableColor(currentBattleManager->CardUsable(card->index) &&
                         currentBattleManager->isManaEnough(card->index));
  }
}

}  // namespace screens
