// A player who knows the way through the game, and does everything by taps on visible controls. Each operation throws
// when it finds no way on, naming the pages and controls before it.
#pragma once

#include <QStringList>
#include <functional>
#include <random>

#include "core/enums.h"

class QQuickItem;

namespace drive {

class TapPlayer {
 public:
  // The seed decides its replies and its choices of runes.
  explicit TapPlayer(unsigned seed = 1) : chance_(seed) {}

  // From anywhere, the login page and a running level included, to the feed with nothing on top of it.
  void GoHome();
  // Reads the new posts and answers the chats until nothing more arrives.
  void CatchUp();
  void ChooseMode(core::GameMode mode);
  // By the map and the set-up page, as far as the first step of the walk.
  void StartLevel(int level);
  // Goes through guides, encounters, battles and results until `isThere`.
  void PlayUntil(const std::function<bool()>& isThere);
  // One try at an open level, from home to home; true when the level has now been won at least once.
  bool Play(int level);

 private:
  using Wanted = std::function<bool(const QQuickItem&)>;

  // Taps one of the controls that have the earliest of these names. False when there is none.
  bool TapAny(const QStringList& names, const Wanted& wanted = {});
  void Tap(const QString& name, const Wanted& wanted = {});
  void Repeat(const QString& aim, const std::function<bool()>& isDone, const std::function<void()>& step);
  bool PlayOn();
  void SpendPoints();
  void AnswerChat(int row);

  std::mt19937 chance_;
};

}  // namespace drive
