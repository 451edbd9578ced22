#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ks {

/// Hashes a key; a text key also as a view of one, so that looking one up by a view makes no key.
template <class Key>
struct OrderedMapHash : std::hash<Key> {};

template <>
struct OrderedMapHash<std::string> {
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

/// A map that iterates in the order in which its keys were first added, for data whose order is stored or sent.
/// Adding or erasing invalidates iterators and references. Don't change a key through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// Null when the key is absent.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        const std::size_t index = IndexOf(key, Hash(key));
        return index == NONE ? nullptr : &m_entries[index].second;
    }

    bool contains(const auto& key) const { return IndexOf(key, Hash(key)) != NONE; }

    /// Adds a default value at the end when the key is absent.
    Value& operator[](const Key& key) {
        const std::uint64_t hash = Hash(key);
        if (const std::size_t index = IndexOf(key, hash); index != NONE) return m_entries[index].second;
        m_entries.emplace_back(key, Value());
        if (SlotsFor(m_entries.size()) > m_slots.size()) {
            Reindex(SlotsFor(m_entries.size()));
        } else {
            Place(m_entries.size() - 1, hash);
        }
        return m_entries.back().second;
    }

    bool erase(const auto& key) {
        const std::size_t index = IndexOf(key, Hash(key));
        if (index == NONE) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        Reindex(m_slots.size());  // every later entry has moved
        return true;
    }

    void reserve(std::size_t size) {
        m_entries.reserve(size);
        if (SlotsFor(size) > m_slots.size()) Reindex(SlotsFor(size));
    }

    void clear() {
        m_entries.clear();
        m_slots.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    /// An entry's place in the table: its index plus one, 0 for an empty slot, and a part of its key's hash, which
    /// spares comparing keys that only share a slot. The table is open, so a map of tens of thousands of players
    /// costs no allocation for each, and a lookup stays in one or two lines of memory.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };

    /// Spread over all the bits: the hashes of whole numbers and pointers are themselves.
    static std::uint64_t Hash(const auto& key) {
        return static_cast<std::uint64_t>(OrderedMapHash<Key>()(key)) * 0x9E3779B97F4A7C15ULL;
    }

    /// At most half full.
    static std::size_t SlotsFor(std::size_t entries) { return entries == 0 ? 0 : std::bit_ceil(entries * 2 | 7); }

    std::size_t FirstSlot(std::uint64_t hash) const {
        return static_cast<std::size_t>(hash >> (64 - std::countr_zero(m_slots.size())));
    }

    std::size_t IndexOf(const auto& key, std::uint64_t hash) const {
        if (m_slots.empty()) return NONE;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = FirstSlot(hash);; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (slot.entry == 0) return NONE;
            if (slot.hash == static_cast<std::uint32_t>(hash) && m_entries[slot.entry - 1].first == key) {
                return slot.entry - 1;
            }
        }
    }

    void Place(std::size_t index, std::uint64_t hash) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = FirstSlot(hash);
        while (m_slots[at].entry != 0) at = (at + 1) & mask;
        m_slots[at] = {static_cast<std::uint32_t>(index + 1), static_cast<std::uint32_t>(hash)};
    }

    void Reindex(std::size_t slots) {
        m_slots.assign(slots, Slot());
        for (std::size_t index = 0; index < m_entries.size(); ++index) Place(index, Hash(m_entries[index].first));
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
};

}  // namespace ks
