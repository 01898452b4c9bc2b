/*
 * Times how long a long game's record takes to be serialized and read back, and how that time
 * grows with the record. Both figures build their records before the clock starts.
 */
#include "core/record/save_system.h"
#include "engine/log.h"
#include "figures.h"

namespace {

// A long game's record times `scale`: 300 posts, and 5000 chat lines in 20 threads.
core::GameData LongGame(int scale) {
  core::GameData record;
  record.InitGameData();
  for (int i = 0; i < 300 * scale; ++i) {
    core::PostData& post = record.PostList.emplace_back();
    post.ID = 1000 + i;
    post.isRead = true;
    // Posts lie 61.001 seconds apart, so their minutes, seconds and milliseconds all vary.
    post.TimeStamp = engine::Now().addMSecs(61'001LL * i);
  }
  for (int account = 20000; account < 20000 + 20 * scale; ++account) {
    core::MessageData& thread = *record.MessageList.emplace_back(std::make_shared<core::MessageData>());
    thread.AcccountID = account;
    for (int i = 0; i < 250; ++i) {
      // Every tenth line is a photo and every third comes from the player, so each thread mixes
      // kinds and senders.
      const bool isPhoto = i % 10 == 0;
      thread.HistoryMessage.emplace_back(isPhoto ? core::MessageFrameType::PHOTO : core::MessageFrameType::NORMAL,
                                         i % 3 == 0 ? tables::kPlayerAccount : account, 2000000 + i,
                                         isPhoto ? "M_Redenvelope" : "");
    }
    thread.SetRead();
  }
  return record;
}

// To the stored text and back.
double RoundTripMs(int scale) {
  const core::GameData record = LongGame(scale);
  return bench::MedianMs(41, [&] {
    if (!core::SaveSystem::DeserializeSaveData(core::SaveSystem::SerializeSaveData(record))) {
      throw engine::Error("The record did not read back");
    }
  });
}

const bench::Figure kSave("save_ms", [] { return RoundTripMs(1); });
// Time in proportion to size would give about 10; a much higher figure means that the cost grows
// faster than the record.
const bench::Figure kSaveGrowth("save_growth_x", [] { return RoundTripMs(10) / RoundTripMs(1); });

}  // namespace
