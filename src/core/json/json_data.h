#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

class JsonValue;

/// A node of a parsed document. It keeps the whole document alive, so views may be stored and copied freely.
using JsonNode = std::shared_ptr<const nlohmann::ordered_json>;

/// A read-only view of one JSON object or array. A getter answers only when the member exists with exactly that kind:
/// 5.0 is no integer and 5 no double. An array has no members. Nothing here throws.
class JsonData {
public:
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_MEMBERS = 4096;  // of one object; a lookup walks them in order
    /// Of a whole text, so that reading one costs a frame or two at most, whatever its shape. The largest reply the
    /// game could be sent, 500 friends with a score on each of the seven levels that keep one, the saved game that
    /// holds them all again and three tournaments that they are all in, is some 17,000 values in 380 kB.
    static constexpr std::size_t MAX_LENGTH = 1 << 20;
    static constexpr int MAX_VALUES = 100'000;  // members and elements at any depth

    /// Nothing unless the text is one well-formed object or array within the limits above.
    static std::optional<JsonData> ParseJson(std::string_view json);
    /// The same, and for nothing says why: the parser's message, or the limit that the text passes.
    static std::optional<JsonData> ParseJson(std::string_view json, std::string& failure);

    bool isObject() const;
    bool isArray() const;
    /// Whether an object has the member, of whatever kind, null included.
    bool Has(std::string_view field) const;

    /// An object or an array.
    std::optional<JsonData> GetData(std::string_view field) const;
    std::optional<JsonData> GetObject(std::string_view field) const;
    std::optional<JsonData> GetArray(std::string_view field) const;
    std::optional<std::string> GetString(std::string_view field) const;
    /// The low 32 bits of an integer.
    std::optional<int> GetInt(std::string_view field) const;
    std::optional<std::int64_t> GetLong(std::string_view field) const;
    std::optional<double> GetDouble(std::string_view field) const;
    std::optional<bool> GetBool(std::string_view field) const;

    std::optional<JsonValue> GetArrayElement(int index) const;
    /// The elements in order. Logs an error and is empty when this is no array.
    std::vector<JsonValue> GetArrayEmumerator() const;
    /// The members, as pairs, in the order of the text. Logs an error and is empty when this is no object.
    std::vector<JsonValue> GetObjectEmumerator() const;

private:
    friend class JsonValue;

    explicit JsonData(JsonNode node) : m_node(std::move(node)) {}
    static std::optional<JsonData> View(JsonNode node);
    JsonNode Member(std::string_view field) const;

    JsonNode m_node;
};

/// Conversions of one parsed value. Unlike the getters of `JsonData`, they convert between integers and doubles.
class JsonBase {
public:
    /// An integer's low 32 bits; a double truncated towards zero and saturated.
    static std::optional<int> GetInt(const nlohmann::ordered_json& value);
    static std::optional<float> GetFloat(const nlohmann::ordered_json& value);
    static std::optional<bool> GetBool(const nlohmann::ordered_json& value);
    static std::optional<std::string> GetString(const nlohmann::ordered_json& value);
};

/// One element of an array, or one member of an object (a pair). Only the `GetPair` getters answer for a pair,
/// and only the others for an element.
class JsonValue : public JsonBase {
public:
    bool isPair() const { return m_key.has_value(); }
    bool isObject() const;
    bool isArray() const;

    std::optional<JsonData> GetData() const;
    std::optional<std::string> GetValue_String() const;
    std::optional<float> GetValue_Float() const;

    const std::optional<std::string>& GetPairKey() const { return m_key; }
    std::optional<int> GetPairValue_Int() const;
    /// An integer only, as `JsonData::GetLong`: 5.5 is none.
    std::optional<std::int64_t> GetPairValue_Long() const;
    std::optional<float> GetPairValue_Float() const;
    std::optional<std::string> GetPairValue_String() const;
    std::optional<JsonData> GetPairValue_Object() const;

private:
    friend class JsonData;

    explicit JsonValue(JsonNode value, std::optional<std::string> key = {})
        : m_value(std::move(value)), m_key(std::move(key)) {}

    JsonNode m_value;
    std::optional<std::string> m_key;
};

}  // namespace ks
