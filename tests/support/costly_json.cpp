/*
 * Builds JSON texts that press against JsonData's limits, by length, number of values or colliding
 * keys.
 */
#include "support/costly_json.h"

#include <fmt/core.h>

#include <bit>
#include <functional>

#include "core/json/json_data.h"

namespace test {

using ks::JsonData;

std::string WideObjects(std::size_t length) {
    std::vector<std::string> keys;
    for (int i = 0; i < JsonData::MAX_MEMBERS; ++i) keys.push_back(std::to_string(i));
    const std::string object = ObjectOf(keys);
    std::string text = "[";
    while (text.size() + object.size() + 1 <= length) text += object + ",";
    text.back() = ']';
    return text;
}

std::string FilledToTheLimits(const std::string& item, int valuesInItem) {
    std::string text = "[";
    // The array and the string that fills it are two values.
    const std::size_t room = JsonData::MAX_LENGTH - 3;  // for the string's quotes and the closing bracket
    // Each item also takes a comma, hence the 1.
    for (int values = 2; values + valuesInItem <= JsonData::MAX_VALUES && text.size() + item.size() + 1 <= room;
         values += valuesInItem) {
        text += item + ",";
    }
    // The filler's two quotes and the bracket are the 3 characters left out of its length, so the
    // text ends at exactly MAX_LENGTH.
    return text + '"' + std::string(JsonData::MAX_LENGTH - text.size() - 3, 'x') + "\"]";
}

std::vector<std::string> KeysThatCrowd(int count, int members) {
    // For 3 members the table has bit_ceil(6) = 8 places and the mask is 7: only keys whose hash
    // ends in three zero bits are kept.
    const std::size_t mask = std::bit_ceil(static_cast<std::size_t>(members) * 2) - 1;
    std::vector<std::string> keys;
    for (unsigned long i = 0; std::ssize(keys) < count; ++i) {
        std::string key = fmt::format("{:x}", i);
        const std::size_t hash = std::hash<std::string_view>{}(key);
        if ((hash & mask) == 0) keys.push_back(std::move(key));
    }
    return keys;
}

std::string ObjectOf(const std::vector<std::string>& keys) {
    std::string object = "{";
    for (const std::string& key : keys) object += '"' + key + "\":0,";
    // With no keys, the last character is the opening brace, which must not be overwritten.
    if (keys.empty()) return "{}";
    object.back() = '}';
    return object;
}

}  // namespace test
