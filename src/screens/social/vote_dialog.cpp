/*
 * Shows a poll and moves its bars from an even split to the fixed result when the player votes. A
 * vote sets isInteract at once, which blocks further taps, while ShowsResult waits until Update
 * has finished the animation. Init shows an already answered poll at its result without animation.
 */
#include "screens/social/vote_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/player/player_controller.h"
#include "engine/clock.h"

namespace screens {
namespace {

constexpr float kSplitSeconds = 0.1f;

}  // namespace

TEMPLATE_TYPE(VoteDialog);

void VoteDialog::Init(int content, int leftContent, int rightContent, int leftPercentage, int rightPercentage,
                      int dataIndex) {
  Content = tables::Tables().GetStoryContent(content);
  LeftOption = tables::Tables().GetStoryContent(leftContent);
  RightOption = tables::Tables().GetStoryContent(rightContent);
  LeftPercentage = QString::number(leftPercentage) + '%';
  RightPercentage = QString::number(rightPercentage) + '%';
  leftPercentageNum = leftPercentage;
  rightPercentageNum = rightPercentage;
  this->dataIndex = dataIndex;
  SetDialogStatus();
  if (isInteract) SetOptionByDefault();
}

void VoteDialog::SetDialogStatus() {
  // A story outside the record has a negative index and counts as unanswered. The test must come
  // before at(), which would throw.
  ShowsResult = isInteract = dataIndex >= 0 && core::Record().StoriesList.at(dataIndex).isInteract;
}

void VoteDialog::OnClickOption() {
  if (isInteract) return;
  core::Player().SetStoryAsInteract(dataIndex);
  isInteract = true;
  animationTime = kSplitSeconds;
}

void VoteDialog::Update() {
  if (animationTime <= 0) return;
  animationTime = std::max(0.0f, animationTime - engine::DeltaTime());
  // The time stops at 0, so the last progress is exactly 1. A side with 70% is at 0.6 halfway.
  CalcOption(1 - animationTime / kSplitSeconds);
  if (animationTime > 0) return;
  ShowsResult = true;
  SetTrigger("Switch");
}

void VoteDialog::CalcOption(float progress) {
  Left = std::lerp(0.5f, leftPercentageNum / 100.0f, progress);
  Right = std::lerp(0.5f, rightPercentageNum / 100.0f, progress);
}

}  // namespace screens

#include "moc_vote_dialog.cpp"
