#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Private to the engine: authored files as JSON, before any class has looked at them.

using Json = nlohmann::ordered_json;

/// The file's JSON with its styles filled in; nothing, and logged, if it is unreadable or malformed.
std::optional<Json> ParseAuthoredFile(const std::string& file);

/// Lays `changes` over `base`: objects merge, null removes, anything else replaces.
void Overlay(Json& base, const Json& changes);

}  // namespace engine
