/*
 * Reads typed values back from entries whose stored kind may differ from the one asked for. The
 * numeric getters try the kinds in turn and convert with a range check where a double must be
 * narrowed. Times are kept as 64-bit integers, so they pass through `GetInt64`.
 */
#include "account/preferences/preference_map.h"

#include <cmath>
#include <limits>

#include "engine/math/scalar.h"

namespace ks {
namespace {

template <class Integer>
Integer TruncateOrZero(double value) {
    // The limit is a power of two, 2147483648 for a 32-bit int, hence the strict upper comparison
    // below. 2147483647.9 truncates to 2147483647 and passes; 2147483648.0 gives 0. NaN fails both
    // comparisons and gives 0 too.
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<Integer>::min());  // exact, unlike the maximum
    const double whole = std::trunc(value);
    return whole >= -LIMIT && whole < LIMIT ? static_cast<Integer>(whole) : 0;
}

}  // namespace

template <class T>
const T* PreferenceMap::Find(const std::string& key) const {
    // `std::get_if` answers null for a null pointer as well as for another kind, so callers need a
    // single test.
    return std::get_if<T>(m_entries.Find(key));
}

bool PreferenceMap::GetBool(const std::string& key) const {
    const bool* value = Find<bool>(key);
    return value && *value;
}

int PreferenceMap::GetInt(const std::string& key) const {
    if (const auto* value = Find<std::int64_t>(key)) return static_cast<int>(*value);
    if (const auto* value = Find<std::int32_t>(key)) return *value;
    if (const auto* value = Find<double>(key)) return TruncateOrZero<int>(*value);
    return 0;
}

std::int64_t PreferenceMap::GetInt64(const std::string& key) const {
    if (const auto* value = Find<std::int64_t>(key)) return *value;
    if (const auto* value = Find<std::int32_t>(key)) return *value;
    if (const auto* value = Find<double>(key)) return TruncateOrZero<std::int64_t>(*value);
    return 0;
}

float PreferenceMap::GetFloat(const std::string& key) const {
    if (const auto* value = Find<float>(key)) return *value;
    if (const auto* value = Find<double>(key)) {
        // Converting a double beyond float's range is undefined, so 1e300 reads as 0.
        return std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : 0;
    }
    return static_cast<float>(GetInt64(key));
}

std::string PreferenceMap::GetString(const std::string& key) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string();
}

void PreferenceMap::SetTime(const std::string& key, DateTime time) { Set(key, time.ToBinary()); }

DateTime PreferenceMap::GetTime(const std::string& key) const {
    // The top two bits are not part of the tick count, so they are masked off for the range check
    // only; `FromBinary` gets the whole value.
    constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;
    const std::int64_t binary = GetInt64(key);
    return (binary & TICKS_MASK) <= DateTime::MAX_TICKS ? DateTime::FromBinary(binary) : DateTime();
}

int PreferenceMap::GetCount(const std::string& key) const {
    // Each element of a list takes at least one key.
    return engine::Clamp(GetInt(key), 0, static_cast<int>(m_entries.size()));
}

}  // namespace ks
