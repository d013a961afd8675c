// A parsed JSON file. The JSON library is slow to compile: include this from source files only.
#pragma once

#include "platform/assets/assets.h"

#include <nlohmann/json.hpp>

namespace kestrava {

struct JsonAsset {
    static constexpr std::array extensions{".json"};
    static JsonAsset read(const AssetFile& file) { return {nlohmann::json::parse(file.bytes)}; }

    nlohmann::json json;
};

} // namespace kestrava
