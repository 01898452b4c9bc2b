/*
 * Kills a child process at random moments while it saves, then checks in the parent that a whole
 * record can still be loaded. The child announces each coin count in shared memory before it saves
 * it, and the parent compares the loaded record with that number.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "core/record/save_system.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace {

using core::SaveSystem;
using KilledWhileSaving = test::EngineTest;

TEST_F(KilledWhileSaving, TheNextStartFindsTheLastRecordOrThePreviousOne) {
  core::GameData record;
  record.playerCharacter.Level = 1;
  // The long name makes each save large, which gives the kill more chance to land inside one.
  record.PlayerName = QString(100000, 'x');
  SaveSystem::SaveGame(record);

  // The coins of the save that the child began last.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // After fork ordinary memory is separate; this mapping is shared, so the parent sees the child's
  // count.
  std::atomic<int>& begun = *new (shared) std::atomic<int>(record.Coin);
  for (int round = 0; round < 60; ++round) {
    const int first = record.Coin;
    begun = first;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Only the child enters this loop, and it leaves it by being killed.
    while (child == 0) {
      begun = ++record.Coin;
      SaveSystem::SaveGame(record);
    }
    while (begun == first) usleep(100);
    usleep(engine::RandomInt(0, 30000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    options.seed = round;
    RestartRuntime();
    const auto found = SaveSystem::LoadSave();
    ASSERT_TRUE(found) << "round " << round;
    // The count is raised before the save starts, so the last save may or may not have landed:
    // with 8 begun, 8 or 7 is right.
    ASSERT_THAT(found->Coin, testing::AnyOf(begun.load(), begun - 1));
    record.Coin = found->Coin;
  }
  munmap(shared, sizeof(int));
}

}  // namespace
