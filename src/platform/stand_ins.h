// The stand-ins that serve hosted.h and ads.h where the real services are not to be had. They need no set-up and keep
// their state in the folder that the setting "HostedFolder" names, or else under hosted/ in the data folder: two data
// folders that name the same place share one cloud and one player. This header is for making them misbehave.
#pragma once

#include <QString>
#include <QVariant>

namespace platform {

enum class Request {
  StartUpCheck,
  GameServicesSignIn,
  CredentialSignIn,
  AnonymousSignIn,
  ReadValue,      // the latest version code
  ReadLastEntry,  // the newest cloud record
  Update,
  DownloadAddress,
  PrimaryAdLoad,
  MediationAdLoad,
};

// A late answer is held until ReleaseLateReplies, so without that call it never comes.
enum class Fault { None, Fail, Cancel, Late };

namespace stand_ins {

// Holds for every request of that kind made from now on.
void SetFault(Request request, Fault fault);
void ReleaseLateReplies();
int RequestCount(Request request);

// Sets a value in the database as the game's publisher would, past the players' access rules.
void PublishValue(const QString& path, const QVariant& value);
// Where the file store keeps its files: the root "store://glimmercast/Assets/" is the folder Assets/ in it.
QString FileStoreFolder();

}  // namespace stand_ins
}  // namespace platform
