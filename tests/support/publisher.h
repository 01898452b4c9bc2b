// The game's publisher: a key pair that the running game trusts, and assets to pack with it.
//
//   Publisher publisher;
//   publisher.Add("mainui", "Item_Coin.svg", picture);
//   publisher.PublishTo(server.folder());
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "engine/bundles.h"

namespace test {

class Publisher {
 public:
  Publisher();

  void Add(const QString& bundle, const QString& fileName, const QByteArray& content) const;

  // Both write all seven bundles and the manifest for this version, and yield the folder that holds them.
  QString PublishTo(const QString& root) const;
  QString PublishToFileStore() const;

  // Puts one bundle on the device, as a download would.
  void Install(const QString& bundle) const;

 private:
  const engine::BundleKeys keys_ = engine::MakeBundleKeys();
  QTemporaryDir source_;
};

}  // namespace test
