/*
 * Checks bundle files against their signatures, mounts the good ones in Qt's resource tree and
 * looks files up there. Opening reads the file once, then verifies and mounts those same bytes.
 * Signing and checking share one digest routine, so both cover the same data in the same order.
 * The lists of opened and rejected bundles last until the runtime ends.
 */
#include "engine/bundles.h"

#include <sodium.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <map>
#include <utility>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/settings.h"

namespace engine {
namespace {

constexpr qsizetype kSignatureSize = crypto_sign_BYTES;

// Held by pointer, so a `Bundle` handed out stays where it is while the list grows. Closing it
// leaves such pointers dangling.
std::vector<std::unique_ptr<Bundle>> opened;

// Size and age of the files that failed the check, by path: every lookup asks for its bundle, and reading a bad one
// each time would stall the game.
std::map<QString, std::pair<qint64, QDateTime>> rejected;

const uchar* Bytes(QByteArrayView data) { return reinterpret_cast<const uchar*>(data.data()); }
uchar* WritableBytes(QByteArray& data) { return reinterpret_cast<uchar*>(data.data()); }

QString MountPoint(const QString& name) { return "/bundles/" + name; }

void StartSodium() {
  // A repeated call returns 1, which is no failure, so each path into the library can start it
  // again.
  if (sodium_init() < 0) throw Error("The signature library cannot start");
}

// What a signature covers: the name, a zero byte and the resources.
crypto_sign_state Digest(const QString& name, QByteArrayView resources) {
  StartSodium();
  // The zero byte marks where the name ends. Without it, the name `ab` with the data `c` would
  // give the same digest as `a` with `bc`.
  const QByteArray label = name.toUtf8() + '\0';
  crypto_sign_state state;
  crypto_sign_init(&state);
  crypto_sign_update(&state, Bytes(label), label.size());
  crypto_sign_update(&state, Bytes(resources), resources.size());
  return state;
}

}  // namespace

// Qt reads the registered bytes in place, so `file_` must stay unchanged while mounted. `mounted_`
// has to be declared after the other two members, because its initializer uses both.
Bundle::Bundle(QString name, QByteArray file)
    : name_(std::move(name)),
      file_(std::move(file)),
      mounted_(QResource::registerResource(Bytes(file_), MountPoint(name_))) {}

Bundle::~Bundle() {
  if (mounted_) QResource::unregisterResource(Bytes(file_), MountPoint(name_));
}

QUrl Bundle::Find(const QString& fileName) const {
  const QString path = MountPoint(name_) + '/' + fileName;
  // Qt's file classes mark a resource path with a leading `:`, while a URL to the same path uses
  // the scheme `qrc`.
  if (!QFileInfo(':' + path).isFile()) return {};
  QUrl url;
  url.setScheme("qrc");
  url.setPath(path);
  return url;
}

const Bundle* OpenBundle(const QString& name, const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return nullptr;
  const std::pair stamp(info.size(), info.lastModified());
  // A replaced file has another size or time, so it is tried again.
  if (const auto known = rejected.find(path); known != rejected.end() && known->second == stamp) return nullptr;

  AtRuntimeEnd([] {
    opened.clear();
    rejected.clear();
  });
  QFile file(path);
  const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (IsGenuineBundle(name, content)) {
    std::unique_ptr<Bundle> bundle(new Bundle(name, content));
    // When Qt refuses the resources, the bundle is dropped here and the file is remembered as
    // rejected, just like one with a bad signature.
    if (bundle->mounted_) return opened.emplace_back(std::move(bundle)).get();
  }
  LogWarning("Ignoring a damaged or unsigned bundle: " + path);
  rejected[path] = stamp;
  return nullptr;
}

const std::vector<std::unique_ptr<Bundle>>& OpenedBundles() { return opened; }

void CloseBundle(const QString& name) {
  std::erase_if(opened, [&](const auto& bundle) { return bundle->name() == name; });
}

bool IsGenuineBundle(const QString& name, const QByteArray& file) {
  const QByteArray key = QByteArray::fromHex(Setting("BundlePublicKey").toLatin1());
  if (key.size() != crypto_sign_PUBLICKEYBYTES || file.size() <= kSignatureSize) return false;
  const QByteArrayView whole(file);
  // The signature is the last 64 bytes: of a 164-byte file, the first 100 are digested.
  crypto_sign_state state = Digest(name, whole.chopped(kSignatureSize));
  return crypto_sign_final_verify(&state, Bytes(whole.last(kSignatureSize)), Bytes(key)) == 0;
}

BundleKeys MakeBundleKeys() {
  StartSodium();
  QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0);
  QByteArray secretKey(crypto_sign_SECRETKEYBYTES, 0);
  crypto_sign_keypair(WritableBytes(publicKey), WritableBytes(secretKey));
  return {QString::fromLatin1(publicKey.toHex()), QString::fromLatin1(secretKey.toHex())};
}

QByteArray SignBundle(const QString& name, const QByteArray& resources, const QString& secretKey) {
  const QByteArray key = QByteArray::fromHex(secretKey.toLatin1());
  if (key.size() != crypto_sign_SECRETKEYBYTES) throw Error("This is not a secret key for bundles");
  crypto_sign_state state = Digest(name, resources);
  QByteArray signature(kSignatureSize, 0);
  crypto_sign_final_create(&state, WritableBytes(signature), nullptr, Bytes(key));
  return resources + signature;
}

}  // namespace engine
