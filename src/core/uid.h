#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/authoring/authored_fields.h"

namespace ks {

/// The 128-bit identifier of a catalogue item, a plain value. All zero is the empty identifier, which converts to
/// false and is what malformed input gives. Use `std::optional<UID>` where absent must differ from empty.
class UID {
public:
    using Ids = std::array<std::int32_t, 4>;

    static const UID EMPTY;

    constexpr UID() = default;
    constexpr UID(std::int32_t id0, std::int32_t id1, std::int32_t id2, std::int32_t id3) : m_ids{id0, id1, id2, id3} {}
    /// Exactly four integers.
    explicit UID(std::span<const std::int32_t> ids);
    /// Exactly sixteen bytes: four little-endian integers.
    explicit UID(std::span<const std::uint8_t> bytes);
    /// The text form, such as "00000001.000000ff.ffffffff.00000000", in either letter case.
    explicit UID(std::string_view text);

    constexpr bool empty() const { return m_ids == Ids{}; }
    constexpr explicit operator bool() const { return !empty(); }
    constexpr void SetEmpty() { m_ids = Ids{}; }
    /// A copy of the four integers, the first written first.
    constexpr Ids GetIDS() const { return m_ids; }
    std::string GetAsString() const;
    std::int32_t GetHashCode() const;

    constexpr auto operator<=>(const UID&) const = default;

    /// Templates give an identifier in its text form.
    void ReadShorthand(const engine::AuthoredValue& value);

private:
    Ids m_ids{};
};

inline constexpr UID UID::EMPTY{};

}  // namespace ks

template <>
struct std::hash<ks::UID> {
    std::size_t operator()(const ks::UID& uid) const { return static_cast<std::uint32_t>(uid.GetHashCode()); }
};
