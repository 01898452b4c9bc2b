// The thread on which the stand-ins answer, one request after another, and the faults that they are told to show.
#pragma once

#include <QThreadPool>
#include <exception>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "platform/hosted.h"
#include "platform/stand_ins.h"

namespace platform::stand_ins {

class Worker {
 public:
  Worker();

  // Runs `work` on the thread and hands its result to `done` on the main thread. An exception is a failed reply.
  template <typename T>
  void Answer(Request request, std::function<T()> work, OnReply<T> done) {
    ++requestCounts[request];
    const Fault fault = faults[request];
    Job job = [fault, work = std::move(work), done = std::move(done)]() -> engine::Callback {
      return [done, reply = Attempt(fault, work)] { done(reply); };
    };
    if (fault == Fault::Late) {
      held_.push_back(std::move(job));
    } else {
      Start(std::move(job));
    }
  }

  // An event that no request's fault can stop.
  void Notify(engine::Callback event);
  void ReleaseLateReplies();

  std::map<Request, Fault> faults;
  std::map<Request, int> requestCounts;

 private:
  using Job = std::function<engine::Callback()>;  // yields what is left to do on the main thread

  template <typename T>
  static Reply<T> Attempt(Fault fault, const std::function<T()>& work) {
    if (fault == Fault::Cancel) return {.outcome = Outcome::Cancelled, .error = "cancelled"};
    if (fault == Fault::Fail) return {.outcome = Outcome::Failed, .error = "service unavailable"};
    try {
      return {.outcome = Outcome::Completed, .value = work()};
    } catch (const std::exception& error) {
      return {.outcome = Outcome::Failed, .error = QString::fromUtf8(error.what())};
    }
  }

  void Start(Job job);

  std::vector<Job> held_;
  QThreadPool thread_;  // finishes what it was given when it ends, so a last cloud save is not lost
};

}  // namespace platform::stand_ins
