/*
 * Reads the manifest's JSON into one 32-bit number per entry of kEntries, and rejects the whole
 * text if one of them is unusable.
 */
#include "services/bundle_manifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace services {

std::optional<BundleManifest> BundleManifest::FromJson(const QByteArray& json) {
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) return std::nullopt;
  BundleManifest manifest;
  for (size_t i = 0; i < kEntries.size(); ++i) {
    const QJsonValue value = document[QLatin1String(kEntries[i].key)];
    if (value.isUndefined()) continue;
    // A value that is not an integer becomes -1 and fails the range check, as does 4294967296, one
    // past the limit.
    const qint64 number = value.toInteger(-1);
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    manifest.crc[i] = static_cast<std::uint32_t>(number);
  }
  return manifest;
}

}  // namespace services
