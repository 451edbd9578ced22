#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_data.h"

// The two kinds of list that the servers' replies and the stored keys use.
namespace ks {

/// The elements that are objects; none when `array` is absent or no array.
inline std::vector<JsonData> ObjectsIn(const std::optional<JsonData>& array) {
    std::vector<JsonData> objects;
    if (!array || !array->isArray()) return objects;
    for (const JsonValue& element : array->GetArrayEmumerator()) {
        if (element.isObject()) objects.push_back(*element.GetData());
    }
    return objects;
}

/// Empty pieces count, so the empty text is one of them.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace ks
