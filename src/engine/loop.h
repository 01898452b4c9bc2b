// The frame loop. A frame is: replies and input, component steps, waiting routines, animations, end-of-frame routines
// and deferred destruction.
#pragma once

#include <memory>

#include "engine/callback.h"
#include "engine/clock.h"
#include "engine/port.h"

namespace engine {

void StepFrame(float realSeconds = kFrameSeconds);

// Steps frames of exactly 1/60 s as fast as it can. Replies that are under way arrive before each of them.
void RunFrames(int count);
void RunSeconds(double seconds);

// From any thread: runs `call` on the main thread at the start of the next frame.
void PostToMainThread(Callback call);

// Held, in any number of copies and on any thread, while a reply is on its way. A stepped clock waits for it, so that
// the reply lands on the same frame at every run.
class PendingReply {
 public:
  PendingReply();
  void Release() { token_.reset(); }

 private:
  std::shared_ptr<void> token_;
};

// Held while the game polls for a reply. A clock in real time then steps frames one after another instead of once in
// 1/60 s, so that a start-up waits for its services and not for the display.
class Hurry {
 public:
  Hurry();

 private:
  std::shared_ptr<void> token_;
};
bool IsHurried();
// Runs on the posting thread whenever a reply is posted, so that a clock in real time takes it up at once.
void SetReplyWaker(Callback wake);

// The device's back key goes down in the next frame.
void PressBackKey();
bool IsBackKeyDown();

void SetApplicationPaused(bool paused);

// Ends the program after this frame. A regular end counts as an application pause first, so that the game saves.
void Quit(int exitCode = 0);
bool IsQuitting();
int ExitCode();

// What the view adds to a frame.
class FrameView : public Port<FrameView> {
 public:
  virtual void Animate() {}
  // Gives items their final sizes, for the routines that wait for the end of the frame.
  virtual void LayOut() {}
};

// Ends the components of the current scene; for the scene loader.
void DestroySceneComponents();
// Ends every component that the engine owns and forgets what was queued; for the runtime.
void ResetLoop();

}  // namespace engine
