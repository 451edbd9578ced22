#pragma once

#include <algorithm>
#include <vector>

namespace ks {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Appends a value that the list lacks; false if it was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace ks
