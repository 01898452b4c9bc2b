// What a rune card looks like, for the Kit's `RuneCard`: the same face in the hand, the deck and every offer of runes.
#pragma once

#include <QUrl>

#include "core/record/action_card.h"
#include "engine/view/page_state.h"

namespace screens {

struct RuneFace {
  Q_GADGET
  VALUE_FIELD(QUrl, CardImage)
  VALUE_FIELD(QString, Name)
  VALUE_FIELD(int, Level)
  // "Yellow", "Blue", "Purple", "Orange", "Support" or "None".
  VALUE_FIELD(QString, Tone)
  VALUE_FIELD(int, Cost)
  VALUE_FIELD(bool, CostHidden)
  VALUE_FIELD(bool, Greyed)
  VALUE_FIELD(bool, NewLabel)
  VALUE_FIELD(bool, UpgradeLabel)

 public:
  // In full colour, with its cost and without labels.
  static RuneFace Of(const core::CardPtr& card);

  void SetUsableColor(bool isUsable) { Greyed = !isUsable; }
  void SetCostVisible(bool visible) { CostHidden = !visible; }
  void SetNewLabel(bool visible) { NewLabel = visible; }
  // The NEW label wins.
  void SetUpgradeLebel(bool visible) { UpgradeLabel = visible && !NewLabel; }

  bool operator==(const RuneFace&) const = default;
};

// A rune on offer, after a level-up or from a pack.
struct RuneOption {
  Q_GADGET
  VALUE_FIELD(screens::RuneFace, face)
  VALUE_FIELD(QString, Name)
  VALUE_FIELD(QString, Content)

 public:
  // A rune that the player owns is described at its level, with the copies held and needed.
  static RuneOption Of(const core::CardPtr& card);
};

}  // namespace screens
