// The game that the trials play: a veteran's record, and a level whose every stage is a battle against four enemies.
#pragma once

#include <functional>

namespace bench {

// Steps frames, and draws some of them, until `isDone`. Throws when that takes more than ten minutes of game time.
void PlayUntil(const std::function<bool()>& isDone);
void Play(double seconds);

// Starts the game and leaves it at the login page. The record has 300 posts, a thread of 5000 lines at the top of its
// chats, and every rune, item, piece of equipment, story, photo and notification.
void LaunchLongGame();
void LogIn();
void OpenLevelSetup();
void StartCrowdedLevel();

}  // namespace bench
