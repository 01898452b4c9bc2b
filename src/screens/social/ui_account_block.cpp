/*
 * Leads through a first page, a run of questions and a last page while a countdown runs. The
 * countdown alone opens the last page: answers shorten it or set it to zero, and Update reacts.
 */
#include "screens/social/ui_account_block.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

// 125.9 seconds read 02:05; from 60 down only the seconds are shown, and at zero nothing.
QString CountdownText(float seconds) {
  if (seconds <= 0) return {};
  if (seconds <= 60) return engine::ToText(seconds);
  const int whole = engine::Truncate(seconds);
  return engine::Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

}  // namespace

TEMPLATE_TYPE(UIAccountBlock);

void UIAccountBlock::Show() {
  UIControllerBasic::Show();
  fisrtPage = true;
  Question = -1;
  LastPage = false;
}

void UIAccountBlock::Close() {
  // Cleared before SaveGame, so that the save no longer holds the step.
  core::Record().bullyingStep = core::BullyingStep::None;
  UIControllerBasic::Close();
  core::SaveSystem::SaveGame(core::Record());
  ui::Page(ui::UITAG::Newsfeed).Show();
  ui::Page(ui::UITAG::DownloadHint).Show();
}

void UIAccountBlock::Update() {
  CountdownTimer = std::max(0.0f, CountdownTimer - engine::DeltaTime());
  timerText = CountdownText(CountdownTimer);
  if (CountdownTimer > 0) return;
  fisrtPage = false;
  Question = -1;
  LastPage = true;
}

void UIAccountBlock::OnClickContinue() {
  ++index;
  SetQuestion();
}

void UIAccountBlock::OnClickRightAnswerAndContinue() {
  OnClickContinue();
  StartRoutine(cooldown());
}

// Past the last question the index starts over and the countdown drops to zero, so the next Update
// shows the last page.
void UIAccountBlock::SetQuestion() {
  if (index < questionCount) {
    Question = index;
    fisrtPage = false;
  } else {
    index = 0;
    CountdownTimer = 0;
  }
}

// Takes off up to 30 * 17 = 510 seconds in small cuts, so the clock visibly races down.
engine::Routine UIAccountBlock::cooldown() {
  for (int cut = 0; cut < 30; ++cut) {
    co_await engine::Seconds{0.02f};
    CountdownTimer = std::max(0.0f, CountdownTimer - 17);
  }
}

}  // namespace screens

#include "moc_ui_account_block.cpp"
