#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/bytes.h"

namespace ks::utils {

/// Conversions between texts and bytes, and a comparison of lists.
class Array {
public:
    /// One byte for each UTF-16 unit: ASCII as it is, anything else as '?'.
    static Bytes StringToAscii(std::string_view text);
    /// UTF-16, little-endian, without a byte-order mark.
    static Bytes StringToBytes(std::string_view text);
    /// The reverse of `StringToBytes`; nothing for an odd number of bytes.
    static std::optional<std::string> BytesToString(ByteView bytes);

    /// The lengths are equal and each element of `a1` occurs somewhere in `a2`. Use == where order matters.
    template <class T>
    static bool Compare(const std::vector<T>& a1, const std::vector<T>& a2) {
        const auto isInSecond = [&](const T& element) { return std::find(a2.begin(), a2.end(), element) != a2.end(); };
        return a1.size() == a2.size() && std::all_of(a1.begin(), a1.end(), isInSecond);
    }
};

/// Erases an element by moving the last one into its place.
template <class T>
void SwapRemove(std::vector<T>& list, std::size_t index) {
    if (index + 1 != list.size()) list[index] = std::move(list.back());
    list.pop_back();
}

}  // namespace ks::utils
