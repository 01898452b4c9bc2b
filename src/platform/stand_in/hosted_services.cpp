/*
 * Plays sign-in, database and file store on top of a folder and a CloudFile opened anew for each
 * request. Methods read the member state on the main thread, copy what the job needs into it, and
 * let the worker run it; replies change the state back on the main thread. Access is decided when
 * the request is made, but a refused read or sign-in is thrown inside the job and so arrives as an
 * ordinary failed reply. The usual order is Activate, Authenticate, then SignInWithAuthCode, since
 * each step needs what the one before left behind.
 */
#include "platform/stand_in/hosted_services.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"
#include "platform/stand_in/cloud_file.h"

namespace platform::stand_ins {
namespace {

void Require(bool allowed) {
  if (!allowed) throw engine::Error("permission denied");
}

// Unique among all games that share the cloud, whatever their seed. No such token ever affects play.
QString UniqueToken() { return QUuid::createUuid().toString(QUuid::Id128); }

}  // namespace

QString HostedFolder() { return QDir(engine::DataDir()).absoluteFilePath(engine::Setting("HostedFolder")); }

QString FileStoreFolder() { return HostedFolder() + "/files"; }

void HostedServices::CheckAndFixDependencies(OnReply<bool> done) {
  const auto open = [folder = HostedFolder()] {
    // Opening is the whole test: it creates the folder and tables, and whatever it throws becomes
    // the failed reply.
    const CloudFile file(folder);
    return true;
  };
  worker_.Answer<bool>(Request::StartUpCheck, open, std::move(done));
}

void HostedServices::Authenticate(std::function<void(bool)> done) {
  const auto check = [activated = configuration_.has_value()] { return activated; };
  worker_.Answer<bool>(Request::GameServicesSignIn, check, [this, done = std::move(done)](const Reply<bool>& reply) {
    if (reply.value) {
      playerId_ = engine::Setting("GameServicesPlayer");
      // configuration_ can be read here because a true reply means that it was set at the time of
      // the request, and nothing in the class clears it. Each new code replaces the last, which
      // then stops working.
      authCode_ = configuration_->requestServerAuthCode ? UniqueToken() : QString();
    }
    done(reply.value);
  });
}

void HostedServices::SignOut() {
  // Forgets the game services' player and code; user_ stays signed in.
  playerId_.clear();
  authCode_.clear();
}

void HostedServices::SignInAnonymously(OnReply<User> done) {
  SignIn(Request::AnonymousSignIn, true, "anonymous", {}, std::move(done));
}

void HostedServices::SignInWithAuthCode(const QString& authCode, OnReply<User> done) {
  // Only the latest code is accepted, and the empty one is refused so that it cannot match an
  // empty authCode_. The identity is built from the player, so the same player gets the same
  // account each time.
  SignIn(Request::CredentialSignIn, !authCode.isEmpty() && authCode == authCode_, "player:" + playerId_,
         {{Provider::GameServices, playerId_}}, std::move(done));
}

void HostedServices::SignIn(Request request, bool allowed, const QString& identity,
                            std::vector<ProviderEntry> providers, OnReply<User> done) {
  const auto findAccount = [=, folder = HostedFolder()] {
    Require(allowed);
    // The number is padded to six digits: account 7 becomes "GC-000007".
    return User{QString("GC-%1").arg(CloudFile(folder).AccountOf(identity), 6, 10, QChar('0')), providers};
  };
  worker_.Answer<User>(request, findAccount, [this, done = std::move(done)](const Reply<User>& reply) {
    // A failed sign-in leaves the previous user in place. The user is set before done, which may
    // therefore use the database at once.
    if (reply.completed()) user_ = reply.value;
    done(reply);
  });
}

bool HostedServices::MayWrite(const QString& path) const {
  // The added slash admits the record's root itself, while the one after the id keeps
  // "saverecords/GC-0000071" from passing for "GC-000007".
  return user_ && (path + '/').startsWith("saverecords/" + user_->id + '/');
}

bool HostedServices::MayRead(const QString& path) const { return MayWrite(path) || (user_ && path == "latestversion"); }

QString HostedServices::NewPushKey() { return UniqueToken(); }

std::optional<Outcome> HostedServices::Update(const QVariantMap& valuesByPath) {
  // One forbidden path refuses the whole update before it reaches the worker, so it is neither
  // counted nor written in part.
  if (!std::all_of(valuesByPath.keyBegin(), valuesByPath.keyEnd(), [this](auto& path) { return MayWrite(path); })) {
    return Outcome::Failed;
  }
  const auto write = [=, folder = HostedFolder()] {
    CloudFile(folder).Write(valuesByPath);
    return true;
  };
  worker_.Answer<bool>(Request::Update, write, [](const Reply<bool>& reply) {
    if (!reply.completed()) engine::LogWarning("The cloud did not take an update: " + reply.error);
  });
  // No value means that the write is under way, not that it succeeded; a later failure is only
  // logged.
  return std::nullopt;
}

void HostedServices::ReadValue(const QString& path, OnReply<QVariant> done) {
  const auto read = [path, allowed = MayRead(path), folder = HostedFolder()] {
    Require(allowed);
    return CloudFile(folder).ReadValue(path);
  };
  worker_.Answer<QVariant>(Request::ReadValue, read, std::move(done));
}

void HostedServices::ReadLastEntry(const QString& path, const QString& orderBy, OnReply<QVariantMap> done) {
  const auto read = [path, orderBy, allowed = MayRead(path), folder = HostedFolder()] {
    Require(allowed);
    return CloudFile(folder).ReadLastEntry(path, orderBy);
  };
  worker_.Answer<QVariantMap>(Request::ReadLastEntry, read, std::move(done));
}

void HostedServices::RequestDownloadAddress(const QUrl& root, const QString& path, OnReply<QUrl> done) {
  const auto locate = [root, path, signedIn = user_.has_value(), folder = QDir::cleanPath(FileStoreFolder())] {
    // Cleaning resolves ".." before the check below. With the root path "/Assets/", "../../x" ends
    // beside the folder and is denied, while "../x" stays inside it.
    const QString file = QDir::cleanPath(folder + '/' + root.path() + '/' + path);
    Require(signedIn && file.startsWith(folder + '/'));
    if (!QFileInfo(file).isFile()) throw engine::Error("no such file");
    return QUrl::fromLocalFile(file);
  };
  worker_.Answer<QUrl>(Request::DownloadAddress, locate, std::move(done));
}

}  // namespace platform::stand_ins
