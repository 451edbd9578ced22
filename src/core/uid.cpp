/*
 * Builds identifiers from integers, bytes or text and writes them back as text. A constructor
 * whose input has the wrong size or form leaves the all-zero default in place, so callers test for
 * empty instead of handling an error.
 */
#include "core/uid.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/data/text.h"
#include "engine/authoring/authored_value.h"

namespace ks {

namespace {

constexpr std::size_t GROUP_LENGTH = 8;
constexpr std::size_t GROUP_STRIDE = GROUP_LENGTH + 1;
// Four groups of 8 digits and three dots make 35 characters.
constexpr std::size_t TEXT_LENGTH = 4 * GROUP_STRIDE - 1;

std::optional<std::int32_t> ParseGroup(std::string_view group) {
    const std::string_view digits = utils::Trim(group);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // from_chars stops at the first character that is not a hexadecimal digit, so the end is
    // checked too. Reading as unsigned lets "ffffffff" fit; the cast makes it -1.
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return static_cast<std::int32_t>(bits);
}

}  // namespace

UID::UID(std::span<const std::int32_t> ids) {
    if (ids.size() == m_ids.size()) std::ranges::copy(ids, m_ids.begin());
}

UID::UID(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != sizeof(Ids)) return;
    // Byte 5 goes into integer 1, shifted by 8 bits.
    for (std::size_t i = 0; i < bytes.size(); ++i) m_ids[i / 4] |= bytes[i] << (i % 4 * 8);
}

UID::UID(std::string_view text) {
    if (text.size() != TEXT_LENGTH) return;
    // The groups gather in a local array so that a bad later group cannot leave the identifier
    // half filled.
    Ids ids;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::size_t start = i * GROUP_STRIDE;
        const std::optional<std::int32_t> id = ParseGroup(text.substr(start, GROUP_LENGTH));
        if (!id || (i > 0 && text[start - 1] != '.')) return;
        ids[i] = *id;
    }
    m_ids = ids;
}

std::string UID::GetAsString() const {
    const auto bits = [this](int index) { return static_cast<std::uint32_t>(m_ids[index]); };
    return fmt::format("{:08x}.{:08x}.{:08x}.{:08x}", bits(0), bits(1), bits(2), bits(3));
}

std::int32_t UID::GetHashCode() const {
    // Unsigned sums wrap on overflow, where signed ones would be undefined.
    std::uint32_t sum = 0;
    for (const std::int32_t id : m_ids) sum += static_cast<std::uint32_t>(id);
    return static_cast<std::int32_t>(sum);
}

void UID::ReadShorthand(const engine::AuthoredValue& value) {
    *this = UID(value.AsString());
    value.Expect(!empty(), "four groups of eight hexadecimal digits joined by dots, not all zero");
}

}  // namespace ks
