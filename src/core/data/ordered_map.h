#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ks {

/// A map that iterates in the order in which its keys were first added, for data whose order is stored or sent.
/// Adding or erasing invalidates iterators and references. Don't change a key through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Null when the key is absent.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        const auto place = m_places.find(key);
        return place == m_places.end() ? nullptr : &m_entries[place->second].second;
    }

    bool contains(const auto& key) const { return m_places.contains(key); }

    /// Adds a default value at the end when the key is absent.
    Value& operator[](const Key& key) {
        const auto [place, added] = m_places.try_emplace(key, m_entries.size());
        if (added) m_entries.emplace_back(key, Value());
        return m_entries[place->second].second;
    }

    bool erase(const auto& key) {
        const auto place = m_places.find(key);
        if (place == m_places.end()) return false;
        const std::size_t index = place->second;
        m_places.erase(place);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& other : m_places) {
            if (other.second > index) --other.second;
        }
        return true;
    }

    void clear() {
        m_entries.clear();
        m_places.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::map<Key, std::size_t, std::less<>> m_places;
};

}  // namespace ks
