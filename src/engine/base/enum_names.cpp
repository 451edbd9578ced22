/*
 * Turns the compiler's spelling of a list of enum values into a table of names, then searches that
 * table in both directions. A name's index is its value minus FIRST_NAMED_VALUE, so index 0 stands
 * for -1, and a value without a member keeps an empty entry to hold its place.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

namespace engine::detail {

std::vector<std::string> NamesInSignature(std::string_view signature) {
    // "... VALUES = {(Side)-1, Side::Left, Side::Right, (Side)2}]"; clang closes the list with '>'.
    std::string_view list = signature.substr(signature.find("VALUES = ") + std::string_view("VALUES = {").size());
    list = list.substr(0, list.find_last_of("}>"));

    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(", ", start), list.size());
        const std::string_view item = list.substr(start, end - start);
        // "(Side)-1" leaves "-1" and "Side::Left" leaves "Left". With neither mark, npos + 1 wraps
        // to 0 and keeps the whole item.
        const std::string_view last = item.substr(item.find_last_of(":)") + 1);
        const bool isNumber = last.find_first_not_of("-0123456789") == std::string_view::npos;
        names.emplace_back(isNumber ? "" : last);
        start = end + 2;
    }
    return names;
}

std::string NameOfValue(const std::vector<std::string>& names, int value) {
    // -1 gives index 0; -2 wraps to a huge index that fails the size test.
    const auto index = static_cast<std::size_t>(static_cast<long>(value) - FIRST_NAMED_VALUE);
    return index < names.size() && !names[index].empty() ? names[index] : std::to_string(value);
}

std::optional<int> ValueOfName(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    // An empty name would otherwise match the first gap.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin()) + FIRST_NAMED_VALUE;
}

}  // namespace engine::detail
