// What the rules ask of the screens. Every call is direct and synchronous; without a window nothing is shown.
#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "core/ui_tag.h"
#include "engine/callback.h"
#include "engine/port.h"

namespace core {

class ActionCard;
class NotificationData;

// One line of the reward popup: a picture, named as in its table row, and an amount.
struct RewardLine {
  enum class Kind { Item, Equipment, Rune };

  Kind kind = Kind::Item;
  QString imageName;
  int quantity = 0;

  bool operator==(const RewardLine&) const = default;
};

class Presenter : public engine::Port<Presenter> {
 public:
  virtual void ShowPage(UITAG /*tag*/) {}
  virtual void UpdatePage(UITAG /*tag*/) {}

  // Shows the page at the end of this frame.
  virtual void RegisterDelayShowUI(UITAG /*tag*/) {}

  // Refreshes the coin text of the home tab bar.
  virtual void UpdateCoinInfo() {}

  // Queues the banner of a notification.
  virtual void PushMessage(std::shared_ptr<NotificationData> /*notification*/, float /*delaySeconds*/) {}

  // The text popup with one button. The button and a tap beside the popup close it.
  virtual void ShowText(const QString& /*text*/) {}

  // The text popup with yes and no. Either answer and a tap beside the popup close it.
  virtual void AskQuestion(const QString& /*text*/, engine::Callback /*onYes*/, engine::Callback /*onNo*/) {}

  // The reward popup.
  virtual void ShowRewards(const std::vector<RewardLine>& /*lines*/, engine::Callback /*afterClose*/) {}

  // The reward popup for pairs of rune card id and count.
  virtual void ShowRuneRewards(const std::vector<std::pair<int, int>>& /*runes*/) {}

  // The rune choice. It consumes the item once the player confirms a card.
  virtual void ShowSelectActionCard(const std::vector<std::shared_ptr<ActionCard>>& /*cards*/, int /*itemID*/,
                                    bool /*isRefreshPage*/, engine::Callback /*callback*/) {}
};

}  // namespace core
