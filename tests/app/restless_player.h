// A player who does anything at any moment: taps, double taps, holds, drags, pinches, back keys, pauses, restarts and
// changes of the date. It prefers the controls that it has tried least, and so finds its way into every page.
#pragma once

#include <QPointF>
#include <QStringList>
#include <functional>
#include <map>
#include <random>

namespace test {

class RestlessPlayer {
 public:
  // `startAgain` starts the program anew on the same data folder.
  RestlessPlayer(unsigned seed, std::function<void()> startAgain) : chance_(seed), startAgain_(std::move(startAgain)) {}

  // One input, and the frames before the next: often none, so that it meets animations half-way.
  void Act();
  // From 0 to `count` - 1.
  int Roll(int count) { return static_cast<int>(chance_() % count); }
  // The latest inputs, each with the pages that it met.
  QString Trail() const { return trail_.join('\n'); }

  QStringList avoided;  // names of controls
  int kills = 0;        // the times the system ended the game without a word

 private:
  struct Control {
    int tries = 0;
    QString leadsTo;  // another page, or none
  };

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Roll(static_cast<int>(choices.size()))];
  }
  void Note(const QString& what) { trail_.last() += ' ' + what; }
  double Rank(const QString& page, const QString& control);
  QPointF AnyPoint();
  QPointF AnyControl();

  void Tap();
  void DoubleTap();
  void TapAnywhere();
  void Hold();
  void BackWhileHolding();
  void Drag();
  void Pinch();
  void Back();
  void Pause();
  void Close();
  void Kill();
  void ChangeDate();

  std::mt19937 chance_;
  std::function<void()> startAgain_;
  std::map<QString, Control> controls_;  // by page and name
  std::map<QString, int> inputsOn_;      // by page
  Control* tried_ = nullptr;             // by the current input
  QStringList trail_;
};

}  // namespace test
