// The manifest: one number for each downloadable bundle, which changes whenever the bundle does.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

namespace services {

inline constexpr const char* kManifestFile = "JsonManifest.json";

struct BundleManifest {
  struct Entry {
    const char* bundle;
    const char* key;
  };
  static constexpr std::array<Entry, 7> kEntries{{
      {"audio", "audioCRC"},
      {"battlescene", "battleSceneCRC"},
      {"enemy", "enemyCRC"},
      {"mainui", "mainUICRC"},
      {"newsfeed", "newsfeedCRC"},
      {"storypack", "storyCRC"},
      {"csv", "csvCRC"},
  }};

  // Nothing when the text is not a manifest. A missing key reads as 0.
  static std::optional<BundleManifest> FromJson(const QByteArray& json);

  std::array<std::uint32_t, kEntries.size()> crc{};
};

}  // namespace services
