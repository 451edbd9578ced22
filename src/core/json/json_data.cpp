#include "core/json/json_data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "engine/math/scalar.h"

namespace ks {

using Json = nlohmann::ordered_json;

namespace {

/// Walks a text without building anything and refuses one that would cost the stack or seconds of a frame.
class LimitChecker final : public nlohmann::json_sax<Json> {
public:
    /// Why the walk stopped, when it did.
    const std::string& failure() const { return m_failure; }

    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t&) override {
        return ++m_memberCounts.back() <= JsonData::MAX_MEMBERS ||
               Fail(fmt::format("an object has more than {} members", JsonData::MAX_MEMBERS));
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        return Fail(error.what());
    }

private:
    bool Open() {
        m_memberCounts.push_back(0);
        return std::ssize(m_memberCounts) <= JsonData::MAX_DEPTH ||
               Fail(fmt::format("nested deeper than {}", JsonData::MAX_DEPTH));
    }

    bool Fail(std::string failure) {
        m_failure = std::move(failure);
        return false;
    }

    bool Close() {
        m_memberCounts.pop_back();
        return true;
    }

    std::vector<int> m_memberCounts;
    std::string m_failure;
};

}  // namespace

std::optional<JsonData> JsonData::ParseJson(std::string_view json) {
    std::string failure;
    return ParseJson(json, failure);
}

std::optional<JsonData> JsonData::ParseJson(std::string_view json, std::string& failure) {
    LimitChecker checker;
    if (!Json::sax_parse(json, &checker)) {
        failure = checker.failure();
        return {};
    }
    auto data = View(std::make_shared<const Json>(Json::parse(json, nullptr, false)));
    if (!data) failure = "neither an object nor an array";
    return data;
}

std::optional<JsonData> JsonData::View(JsonNode node) {
    if (!node->is_structured()) return {};
    return JsonData(std::move(node));
}

JsonNode JsonData::Member(std::string_view field) const {
    static const Json ABSENT;
    const auto member = m_node->find(field);
    return {m_node, member == m_node->end() ? &ABSENT : &*member};
}

bool JsonData::isObject() const { return m_node->is_object(); }

bool JsonData::isArray() const { return m_node->is_array(); }

bool JsonData::Has(std::string_view field) const { return m_node->find(field) != m_node->end(); }

std::optional<JsonData> JsonData::GetData(std::string_view field) const { return View(Member(field)); }

std::optional<JsonData> JsonData::GetObject(std::string_view field) const {
    const std::optional<JsonData> data = GetData(field);
    return data && data->isObject() ? data : std::nullopt;
}

std::optional<JsonData> JsonData::GetArray(std::string_view field) const {
    const std::optional<JsonData> data = GetData(field);
    return data && data->isArray() ? data : std::nullopt;
}

std::optional<std::string> JsonData::GetString(std::string_view field) const {
    return JsonBase::GetString(*Member(field));
}

std::optional<int> JsonData::GetInt(std::string_view field) const {
    const std::optional<std::int64_t> value = GetLong(field);
    if (!value) return {};
    return static_cast<int>(*value);
}

std::optional<std::int64_t> JsonData::GetLong(std::string_view field) const {
    const JsonNode member = Member(field);
    if (!member->is_number_integer()) return {};
    return member->get<std::int64_t>();
}

std::optional<double> JsonData::GetDouble(std::string_view field) const {
    const JsonNode member = Member(field);
    if (!member->is_number_float()) return {};
    return member->get<double>();
}

std::optional<bool> JsonData::GetBool(std::string_view field) const { return JsonBase::GetBool(*Member(field)); }

std::optional<JsonValue> JsonData::GetArrayElement(int index) const {
    if (!isArray() || index < 0 || index >= std::ssize(*m_node)) return {};
    return JsonValue({m_node, &(*m_node)[index]});
}

std::vector<JsonValue> JsonData::GetArrayEmumerator() const {
    if (!isArray()) {
        KS_LOG::Error("JsonData is not array");
        return {};
    }
    std::vector<JsonValue> elements;
    for (const Json& element : *m_node) elements.push_back(JsonValue({m_node, &element}));
    return elements;
}

std::vector<JsonValue> JsonData::GetObjectEmumerator() const {
    if (!isObject()) {
        KS_LOG::Error("JsonData is not object");
        return {};
    }
    std::vector<JsonValue> members;
    for (const auto& member : m_node->items()) members.push_back(JsonValue({m_node, &member.value()}, member.key()));
    return members;
}

std::optional<int> JsonBase::GetInt(const Json& value) {
    if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
    if (!value.is_number_float()) return {};
    return engine::TruncateToInt(value.get<double>());
}

std::optional<float> JsonBase::GetFloat(const Json& value) {
    if (!value.is_number()) return {};
    return value.get<float>();
}

std::optional<bool> JsonBase::GetBool(const Json& value) {
    if (!value.is_boolean()) return {};
    return value.get<bool>();
}

std::optional<std::string> JsonBase::GetString(const Json& value) {
    if (!value.is_string()) return {};
    return value.get<std::string>();
}

bool JsonValue::isObject() const { return !isPair() && m_value->is_object(); }

bool JsonValue::isArray() const { return !isPair() && m_value->is_array(); }

std::optional<JsonData> JsonValue::GetData() const { return isPair() ? std::nullopt : JsonData::View(m_value); }

std::optional<std::string> JsonValue::GetValue_String() const { return isPair() ? std::nullopt : GetString(*m_value); }

std::optional<float> JsonValue::GetValue_Float() const { return isPair() ? std::nullopt : GetFloat(*m_value); }

std::optional<int> JsonValue::GetPairValue_Int() const { return isPair() ? GetInt(*m_value) : std::nullopt; }

std::optional<std::int64_t> JsonValue::GetPairValue_Long() const {
    if (!isPair() || !m_value->is_number_integer()) return {};
    return m_value->get<std::int64_t>();
}

std::optional<float> JsonValue::GetPairValue_Float() const { return isPair() ? GetFloat(*m_value) : std::nullopt; }

std::optional<std::string> JsonValue::GetPairValue_String() const {
    return isPair() ? GetString(*m_value) : std::nullopt;
}

std::optional<JsonData> JsonValue::GetPairValue_Object() const {
    return isPair() && m_value->is_object() ? JsonData::View(m_value) : std::nullopt;
}

}  // namespace ks
