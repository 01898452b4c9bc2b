// What the game asks of the hosted services and of the phone's game services. Every call returns at once, and its
// answer arrives later on the main thread, or never.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

enum class Outcome { Completed, Failed, Cancelled };

template <typename T>
struct Reply {
  Outcome outcome = Outcome::Failed;
  T value{};
  QString error{};

  bool completed() const { return outcome == Outcome::Completed; }
};

template <typename T>
using OnReply = std::function<void(const Reply<T>&)>;

class StartUpCheck {
 public:
  virtual ~StartUpCheck() = default;
  // Completes when the services can be used; otherwise the reply's error names what is wrong.
  virtual void CheckAndFixDependencies(OnReply<bool> done) = 0;
};

struct GameServicesConfiguration {
  bool savedGames = false;
  bool requestEmail = false;
  bool requestServerAuthCode = false;
  bool requestIdToken = false;
  bool debugLog = false;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void Activate(const GameServicesConfiguration& configuration) = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  // Both are empty while nobody is signed in.
  virtual QString ServerAuthCode() const = 0;
  virtual QString PlayerId() const = 0;
  virtual void SignOut() = 0;
};

enum class Provider { GameServices, GameCenter, Other };

struct ProviderEntry {
  Provider provider;
  QString userId;
};

struct User {
  QString id;
  std::vector<ProviderEntry> providers;
};

class Authentication {
 public:
  virtual ~Authentication() = default;
  virtual void SignInAnonymously(OnReply<User> done) = 0;
  virtual void SignInWithAuthCode(const QString& authCode, OnReply<User> done) = 0;
  virtual const std::optional<User>& CurrentUser() const = 0;
};

// A tree of values addressed by paths such as "saverecords/<user>/<key>". What is not there reads as empty.
class RealtimeDatabase {
 public:
  virtual ~RealtimeDatabase() = default;
  virtual QString NewPushKey() = 0;
  // Sets every path to its value, a plain one or a map of plain ones: all of them or none. Yields the outcome only
  // when it is known at once; usually the update is still under way.
  virtual std::optional<Outcome> Update(const QVariantMap& valuesByPath) = 0;
  virtual void ReadValue(const QString& path, OnReply<QVariant> done) = 0;
  // The entry below `path` whose child `orderBy` is the highest.
  virtual void ReadLastEntry(const QString& path, const QString& orderBy, OnReply<QVariantMap> done) = 0;
};

class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual void RequestDownloadAddress(const QUrl& root, const QString& path, OnReply<QUrl> done) = 0;
};

StartUpCheck& TheStartUpCheck();
GameServices& TheGameServices();
Authentication& TheAuthentication();
RealtimeDatabase& TheDatabase();
FileStore& TheFileStore();

}  // namespace platform
