// A part of the game that the frame loop drives: managers, pages and the pieces of templates.
#pragma once

#include <memory>
#include <utility>

#include "engine/callback.h"
#include "engine/routine.h"

namespace engine {

// Lets callbacks end with the object that holds it.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;

  // `call`, made to do nothing once the holder is gone.
  template <class F>
  auto Guard(F call) const {
    return [alive = std::weak_ptr(token_), call = std::move(call)](auto&&... arguments) mutable -> void {
      if (!alive.expired()) call(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

// Identifies a started routine; 0 is none.
using RoutineId = unsigned long long;

class Component : public Lifetime {
 public:
  Component();
  virtual ~Component();

  bool IsActive() const { return active_; }
  // An inactive component gets no steps, and deactivating it ends its routines.
  virtual void SetActive(bool active);

  // Runs `routine` at once up to its first wait. An inactive component starts nothing.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  RoutineId After(float seconds, Callback call);
  RoutineId AtEndOfFrame(Callback call);

  // Deletes the component, which must have come from `new` or `Spawn`, at the end of the frame.
  void Destroy() { doomed_ = true; }
  bool IsDestroyed() const { return doomed_; }

  // Whether the next scene load ends it. `Spawn` makes it so.
  void SetOwnedByScene(bool owned) { owner_ = owned ? Owner::Scene : Owner::Runtime; }

 protected:
  // Once, before the first step.
  virtual void Start() {}
  // Every 0.02 s of game time.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After every component's `Update`, the routines and the animations.
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Loop;
  enum class Owner { Other, Scene, Runtime };

  Owner owner_ = Owner::Other;
  bool active_ = true;
  bool started_ = false;
  bool doomed_ = false;
};

// Places a new component in the current scene.
template <class T, class... Arguments>
T& Spawn(Arguments&&... arguments) {
  T* component = new T(std::forward<Arguments>(arguments)...);
  component->SetOwnedByScene(true);
  return *component;
}

}  // namespace engine
