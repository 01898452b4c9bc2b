// The saved record as Protocol Buffers bytes. The format is a contract with every save on a device or in the cloud.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace core {

class GameData;

std::string EncodeRecord(const GameData& record);

// Null when the bytes are not a record; nothing of a partly read record is kept.
std::unique_ptr<GameData> DecodeRecord(std::string_view bytes);

// The record as the device and the cloud keep it: led by its length, which tells a whole record from a cut one. The
// length is a member that no record has, so a reader that does not know it skips it. Bytes without the length, as
// every save before it was added, are read as they stand.
std::string EncodeSavedRecord(const GameData& record);
std::unique_ptr<GameData> DecodeSavedRecord(std::string_view bytes);

}  // namespace core
