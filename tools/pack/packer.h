// Turns folders of assets into the signed bundles and the manifest that the game downloads. Failures are thrown.
#pragma once

#include <QByteArray>
#include <QString>

namespace pack {

// The bundle file for everything below `folder`. A folder that does not exist gives a bundle without assets.
QByteArray PackBundle(const QString& name, const QString& folder, const QString& secretKey);

// Packs the folder of each downloadable bundle in `source` and writes the bundles and their manifest to `output`.
// Unchanged assets give the same bytes and the same number, so players fetch only what has changed.
void PackAll(const QString& source, const QString& output, const QString& secretKey);

void WriteFile(const QString& path, const QByteArray& content);

}  // namespace pack
