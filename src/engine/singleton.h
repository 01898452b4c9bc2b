// The base of the managers that have one instance at a time: found in the scene, or created on first use.
#pragma once

#include <QString>
#include <atomic>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

// The class name without its namespace.
QString PlainTypeName(const std::type_info& type);

template <class T>
class Singleton : public Component {
 public:
  // None from the moment an instance is destroyed until `ResetStatus`, so that nothing recreates a manager while the
  // game shuts down or restarts.
  static T* Instance() {
    if (applicationIsQuitting()) {
      LogWarning("[Singleton] Instance '" + PlainTypeName(typeid(T)) +
                 "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    Singleton* instance = _instance;
    return static_cast<T*>(instance ? instance : FindOrCreate());
  }

  // `Instance` for callers that cannot go on without it.
  static T& Get() {
    if (T* instance = Instance()) return *instance;
    throw Error(PlainTypeName(typeid(T)) + " was used after it was destroyed");
  }

  // The instance if there is one; never creates or logs.
  static T* Existing() { return placed_.empty() ? nullptr : static_cast<T*>(placed_.front()); }

  static void ResetStatus() { destroyedInRun_ = -1; }

 protected:
  Singleton() { placed_.push_back(this); }
  ~Singleton() override {
    std::erase(placed_, this);
    if (_instance == this) _instance = nullptr;
    destroyedInRun_ = Runtime::Run();
  }

 private:
  static bool applicationIsQuitting() { return destroyedInRun_ == Runtime::Run(); }

  static Singleton* FindOrCreate() {
    std::lock_guard lock(_lock);
    if (_instance) return _instance;
    const QString name = PlainTypeName(typeid(T));
    if (placed_.empty()) {
      (new T)->SetOwnedByScene(false);
      LogInfo("[Singleton] An instance of " + name + " was created on '(singleton) " + name + "'.");
    } else if (placed_.size() > 1) {
      LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
    } else {
      LogInfo("[Singleton] Using instance already created: " + name);
    }
    return _instance = placed_.front();
  }

  static inline std::atomic<Singleton*> _instance = nullptr;
  static inline std::recursive_mutex _lock;
  static inline std::vector<Singleton*> placed_;
  static inline int destroyedInRun_ = -1;
};

}  // namespace engine
