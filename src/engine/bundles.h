// Bundles: downloaded sets of assets. A bundle file is a binary Qt resource file followed by an Ed25519 signature
// over the bundle's name and those bytes. It can hold templates, which run, and Qt trusts the file's structure, so
// nothing is saved or mounted unless it matches the public key in the setting "BundlePublicKey".
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

namespace engine {

// A verified bundle, mounted from memory for as long as it lives: later changes to its file cannot reach it.
class Bundle {
 public:
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const QString& name() const { return name_; }
  // The address of a file in the bundle; empty when there is none of that exact name.
  QUrl Find(const QString& fileName) const;

 private:
  friend const Bundle* OpenBundle(const QString& name, const QString& path);
  Bundle(QString name, QByteArray file);

  QString name_;
  QByteArray file_;
  bool mounted_;
};

// Adds the file to the opened bundles. Null when it is missing, damaged or not signed under that name.
const Bundle* OpenBundle(const QString& name, const QString& path);
const std::vector<std::unique_ptr<Bundle>>& OpenedBundles();
void CloseBundle(const QString& name);

bool IsGenuineBundle(const QString& name, const QByteArray& file);

// Both keys are hexadecimal text.
struct BundleKeys {
  QString publicKey;
  QString secretKey;
};
BundleKeys MakeBundleKeys();
// The bundle file for these resources. Throws when the key is malformed.
QByteArray SignBundle(const QString& name, const QByteArray& resources, const QString& secretKey);

}  // namespace engine
