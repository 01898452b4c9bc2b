/*
 * Records that the download was offered and, on a click, requests it and restarts.
 */
#include "ui/front/download_hint.h"

#include "core/player/player_controller.h"
#include "core/record/save_system.h"
#include "flow/game_controller.h"

namespace ui {
namespace {

void MarkAsOffered() {
  core::Record().isDownloadAsset = true;
  core::SaveSystem::SaveGame(core::Record());
}

}  // namespace

TEMPLATE_TYPE(DownloadHint);

void DownloadHint::Show() {
  // Saved before the page appears, so leaving without an answer still counts as offered.
  MarkAsOffered();
  UIControllerBasic::Show();
}

void DownloadHint::OnClick() {
  // Needed here too, since ShowWithSelectable opens the page without marking it. The download
  // state is set before the restart that has to find it.
  MarkAsOffered();
  core::SaveSystem::SetDowloadState(true);
  flow::Game().SwitchState(flow::GameState::Restart);
}

}  // namespace ui

#include "moc_download_hint.cpp"
