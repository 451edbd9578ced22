#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/data/ordered_map.h"
#include "core/time/date_time.h"

namespace ks {

/// Typed values under dotted keys, in the order they were first set. No key is ever removed.
/// A value keeps the kind it was set with; after a load all whole numbers are 64-bit and all fractions doubles.
class PreferenceMap {
public:
    using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
    using Entries = OrderedMap<std::string, Value>;

    const Entries& entries() const { return m_entries; }

    bool HasKey(const std::string& key) const { return m_entries.contains(key); }
    void Set(const std::string& key, Value value) { m_entries[key] = std::move(value); }
    void SetTime(const std::string& key, DateTime time);

    // A missing key, a value of an unusable kind and one out of range all read as false, zero or empty.
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    std::int64_t GetInt64(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    DateTime GetTime(const std::string& key) const;
    /// The length of a saved list, held to what the map could contain so that a forged count cannot stall a loader.
    int GetCount(const std::string& key) const;

private:
    template <class T>
    const T* Find(const std::string& key) const;

    Entries m_entries;
};

}  // namespace ks
