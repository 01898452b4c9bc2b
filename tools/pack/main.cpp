// glimmercast-pack: makes the publisher's key pair, and packs assets into signed bundles.
#include <QCoreApplication>
#include <QFile>
#include <iostream>

#include "engine/bundles.h"
#include "engine/log.h"
#include "pack/packer.h"

namespace {

constexpr char kUsage[] = R"(usage: glimmercast-pack keys KEY_FILE
         Writes a new secret key to KEY_FILE and prints the line for settings.ini that makes the game trust it.
       glimmercast-pack bundles SOURCE OUTPUT KEY_FILE
         Packs the folders audio, battlescene, enemy, mainui, newsfeed, storypack and csv of SOURCE into OUTPUT,
         which is to be published as Android/<version name>/.
)";

// The secret key goes only to the file, which its owner alone may read, and the public key to
// standard output.
void MakeKeys(const QString& path) {
  const engine::BundleKeys keys = engine::MakeBundleKeys();
  QFile file(path);
  // Never over an earlier key: the games in players' hands trust only that one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(keys.secretKey.toLatin1() + '\n') < 0 || !file.flush()) {
    throw engine::Error("Cannot write " + path + ": " + file.errorString());
  }
  // Reached only after the write and the flush succeeded, so no public key is printed whose secret
  // half was not written.
  std::cout << "BundlePublicKey=" << keys.publicKey.toStdString() << '\n';
}

QString ReadKey(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw engine::Error("Cannot read " + path + ": " + file.errorString());
  // Trimming drops the newline that MakeKeys puts after the key.
  return QString::fromLatin1(file.readAll().trimmed());
}

}  // namespace

// The exit code is 0 on success, 1 when an engine::Error is caught, with its message on standard
// error, and 2 for wrong arguments.
int main(int argc, char** argv) try {
  const QCoreApplication application(argc, argv);
  // The program name is dropped, so `keys FILE` counts as two arguments.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() == 2 && arguments[0] == "keys") {
    MakeKeys(arguments[1]);
  } else if (arguments.size() == 4 && arguments[0] == "bundles") {
    pack::PackAll(arguments[1], arguments[2], ReadKey(arguments[3]));
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
} catch (const engine::Error& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
