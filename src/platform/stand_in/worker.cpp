/*
 * Runs jobs one at a time on a single pool thread and posts what they return to the main thread;
 * held jobs join the queue when they are released.
 */
#include "platform/stand_in/worker.h"

#include "engine/loop.h"

namespace platform::stand_ins {

Worker::Worker() { thread_.setMaxThreadCount(1); }

void Worker::Notify(engine::Callback event) {
  Start([event = std::move(event)] { return event; });
}

void Worker::ReleaseLateReplies() {
  for (Job& job : std::exchange(held_, {})) Start(std::move(job));
}

void Worker::Start(Job job) {
  thread_.start([job = std::move(job), pending = engine::PendingReply()]() mutable {
    // The exchange frees the job and its captures on this thread once it has run. The pending mark
    // goes after the post, leaving no gap between them.
    if (engine::Callback rest = std::exchange(job, nullptr)()) engine::PostToMainThread(std::move(rest));
    pending.Release();
  });
}

}  // namespace platform::stand_ins
