// The hosted services and the phone's game services, played by a folder.
#pragma once

#include <QString>
#include <optional>

#include "platform/hosted.h"
#include "platform/stand_in/worker.h"

namespace platform::stand_ins {

// Evaluated from the settings at each call, so callers take it on their own thread and pass the
// result into the job.
QString HostedFolder();

// One object serves all these interfaces because they depend on each other's state: the code from
// Authenticate admits SignInWithAuthCode, and the user from that decides what the database and the
// file store allow. The members belong to the main thread; jobs on the worker get copies.
class HostedServices : public StartUpCheck,
                       public GameServices,
                       public Authentication,
                       public RealtimeDatabase,
                       public FileStore {
 public:
  explicit HostedServices(Worker& worker) : worker_(worker) {}

  void CheckAndFixDependencies(OnReply<bool> done) override;

  void Activate(const GameServicesConfiguration& configuration) override { configuration_ = configuration; }
  void Authenticate(std::function<void(bool)> done) override;
  QString ServerAuthCode() const override { return authCode_; }
  QString PlayerId() const override { return playerId_; }
  void SignOut() override;

  void SignInAnonymously(OnReply<User> done) override;
  void SignInWithAuthCode(const QString& authCode, OnReply<User> done) override;
  const std::optional<User>& CurrentUser() const override { return user_; }

  QString NewPushKey() override;
  std::optional<Outcome> Update(const QVariantMap& valuesByPath) override;
  void ReadValue(const QString& path, OnReply<QVariant> done) override;
  void ReadLastEntry(const QString& path, const QString& orderBy, OnReply<QVariantMap> done) override;

  void RequestDownloadAddress(const QUrl& root, const QString& path, OnReply<QUrl> done) override;

 private:
  // Both sign-ins end here. The identity is the key of the account in the cloud file, so equal
  // identities share one account, as all anonymous sign-ins do.
  void SignIn(Request request, bool allowed, const QString& identity, std::vector<ProviderEntry> providers,
              OnReply<User> done);
  // The access rules: a signed-in player writes their own records only, and reads those and the version code.
  bool MayWrite(const QString& path) const;
  bool MayRead(const QString& path) const;

  Worker& worker_;
  // Empty until Activate; Authenticate reports false while it is.
  std::optional<GameServicesConfiguration> configuration_;
  QString playerId_;
  // Empty when signed out or when the configuration asks for no code.
  QString authCode_;
  // Empty until a first sign-in completes, and until then reads, downloads and writes to any path
  // are refused.
  std::optional<User> user_;
};

}  // namespace platform::stand_ins
