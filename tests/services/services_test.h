// A new player, and a game controller that only writes down what the services ask of it.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/stand_ins.h"
#include "services/platform_login.h"
#include "services/start_up.h"
#include "support/player_test.h"

namespace services {

using platform::Fault;
using platform::Request;
using platform::stand_ins::ReleaseLateReplies;
using platform::stand_ins::RequestCount;
using platform::stand_ins::SetFault;

// The wait for a reply polls every second frame and counts one frame each time.
inline constexpr double kWholeWait = 121;

struct RecordedStartUp : StartUp {
  void SetDebugText(const QString& code) override { codes << code; }
  void LoadRecordFailProcedure() override { ++fallBacks; }
  void EndOfDownloadAsset() override { ++skippedAssetSteps; }
  void HandleDownloadFail(int textId) override { dialogs.push_back(textId); }
  void SetDownloadText(int current, int total) override { counts << QString("%1/%2").arg(current).arg(total); }

  QStringList codes;
  int fallBacks = 0;
  int skippedAssetSteps = 0;
  std::vector<int> dialogs;
  QStringList counts;
};

class ServicesTest : public test::PlayerTest {
 protected:
  // Everything that the attempt reported.
  static std::vector<bool> SignIn(bool isOnlyAnonymous = true) {
    std::vector<bool> results;
    std::make_shared<PlatformLogin>()->RunPlatformLogin([&](bool hosted) { results.push_back(hosted); },
                                                        isOnlyAnonymous);
    engine::RunFrames(5);
    return results;
  }

  engine::Wired<RecordedStartUp> startUp;
  engine::Component& controller = engine::Spawn<engine::Component>();
};

}  // namespace services
