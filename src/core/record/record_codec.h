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

}  // namespace core
