/*
 * Turns authored values into typed fields and carries out the work of a field list. Reading goes
 * by name: a member's name is looked up in the list, and the field's operations table then leads
 * to the ReadField overload for its type. Copying and remapping go by position and need no names.
 */
#include "engine/authoring/field_list.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

template <int N>
void ReadVector(glm::vec<N, float>& field, const AuthoredValue& value) {
    // One number fills all components: 2 read into a three-part vector gives (2, 2, 2). Otherwise
    // the length must be exactly N.
    if (value.isNumber()) {
        field = glm::vec<N, float>(static_cast<float>(value.AsNumber()));
    } else if (value.Expect(value.size() == N, "a list of " + std::to_string(N) + " numbers")) {
        for (int i = 0; i < N; ++i) detail::ReadField(field[i], value[i]);
    }
}

std::optional<Color> ParseHexColor(std::string text) {
    // "#ff8000" becomes "#ff8000ff", that is, opaque. Its channels are then 255, 128, 0 and 255,
    // divided by 255: 1, about 0.5, 0 and 1.
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so a pointer short of the end
    // means a bad digit. Eight digits always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void FieldList::Read(const AuthoredValue& object) const {
    object.ForEachMember([this](const std::string& name, const AuthoredValue& value) {
        if (const Field* field = Find(name)) {
            field->operations->read(field->address, value);
        } else {
            value.Report("unknown field");
        }
    });
}

void FieldList::CopyFrom(const FieldList& source) const {
    // Fields are paired by index alone and copied through untyped pointers, so both lists must
    // hold the same types in the same order.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].operations->copy(m_fields[i].address, source.m_fields[i].address);
    }
}

void FieldList::Remap(const CloneMap& clones) const {
    for (const Field& field : m_fields) field.operations->remap(field.address, clones);
}

// Walks the spelled names and counts them across all Add calls; that count is the index into
// m_fields. After Add("speed, range", ...) and Add("enabled", ...), "enabled" has index 2. Each
// Add must therefore spell as many names as it passes fields. If a name occurs twice, the first
// one wins.
const FieldList::Field* FieldList::Find(std::string_view name) const {
    constexpr std::string_view SEPARATORS = ", ";
    std::size_t index = 0;
    for (const std::string_view names : m_names) {
        for (std::size_t start = names.find_first_not_of(SEPARATORS); start != std::string_view::npos; ++index) {
            const std::size_t end = names.find_first_of(SEPARATORS, start);
            if (names.substr(start, end - start) == name) return &m_fields[index];
            start = names.find_first_not_of(SEPARATORS, end);
        }
    }
    return nullptr;
}

namespace detail {

void ReadField(bool& field, const AuthoredValue& value) { field = value.AsBool(); }
void ReadField(std::int64_t& field, const AuthoredValue& value) { field = value.AsInteger(); }
void ReadField(float& field, const AuthoredValue& value) { field = static_cast<float>(value.AsNumber()); }
void ReadField(double& field, const AuthoredValue& value) { field = value.AsNumber(); }
void ReadField(std::string& field, const AuthoredValue& value) { field = value.AsString(); }
void ReadField(Vec2& field, const AuthoredValue& value) { ReadVector(field, value); }
void ReadField(Vec3& field, const AuthoredValue& value) { ReadVector(field, value); }
void ReadField(Vec4& field, const AuthoredValue& value) { ReadVector(field, value); }

void ReadField(int& field, const AuthoredValue& value) {
    const std::int64_t number = value.AsInteger();
    // 3000000000 is a valid 64-bit integer but is reported here, and the field keeps its value.
    if (value.Expect(std::in_range<int>(number), "a number that fits 32 bits")) field = static_cast<int>(number);
}

void ReadField(Quat& field, const AuthoredValue& value) {
    Vec3 degrees;
    ReadVector(degrees, value);
    field = Euler(degrees);
}

void ReadField(Rect& field, const AuthoredValue& value) {
    Vec4 numbers;
    ReadVector(numbers, value);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(Color& field, const AuthoredValue& value) {
    if (value.size() == 3 || value.size() == 4) {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour.
        Vec4 channels(1);
        for (std::size_t i = 0; i < value.size(); ++i) ReadField(channels[static_cast<int>(i)], value[i]);
        field = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = value.isString() ? ParseHexColor(value.AsString()) : std::nullopt;
    if (value.Expect(color.has_value(), "a colour as \"#rrggbb\", \"#rrggbbaa\" or a list")) field = *color;
}

void ReadField(Curve& field, const AuthoredValue& value) {
    if (value.isNumber()) {
        // A plain number such as 5 is a constant curve: one key at time 0 with value 5.
        field.keys = {Vec2(0, value.AsNumber())};
        return;
    }
    ReadField(field.keys, value);
    // Two keys may share the same time; only a step backwards is reported.
    value.Expect(std::ranges::is_sorted(field.keys, {}, [](Vec2 key) { return key.x; }), "keys in ascending time");
}

}  // namespace detail
}  // namespace engine
