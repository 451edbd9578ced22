/*
 * Wraps JSON values so that reading can go on past a mistake: a getter that finds the wrong kind
 * logs the place and answers false, 0 or an empty text. A value points into the parsed document
 * and must not outlive it. Indexing and Member extend the parent's place, so that a report can
 * name the exact field.
 */
#include "engine/authoring/authored_value.h"

#include <fmt/core.h>

#include "engine/authoring/json_source.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Has to be static, because values keep a pointer to their JSON.
const Json& Nothing() {
    static const Json nothing;
    return nothing;
}

}  // namespace

AuthoredValue::AuthoredValue(const Json& json, std::string place, GameObject* owner)
    : m_json(&json), m_place(std::move(place)), m_owner(owner) {}

bool AuthoredValue::isNull() const { return m_json->is_null(); }
bool AuthoredValue::isBool() const { return m_json->is_boolean(); }
bool AuthoredValue::isNumber() const { return m_json->is_number(); }
bool AuthoredValue::isString() const { return m_json->is_string(); }
bool AuthoredValue::isArray() const { return m_json->is_array(); }
bool AuthoredValue::isObject() const { return m_json->is_object(); }

bool AuthoredValue::AsBool() const { return Expect(isBool(), "true or false") && m_json->get<bool>(); }

std::int64_t AuthoredValue::AsInteger() const {
    // A number written as 2.0 is not an integer to the parser, so it is reported and read as 0.
    return Expect(m_json->is_number_integer(), "a whole number") ? m_json->get<std::int64_t>() : 0;
}

double AuthoredValue::AsNumber() const { return Expect(isNumber(), "a number") ? m_json->get<double>() : 0; }

std::string AuthoredValue::AsString() const { return Expect(isString(), "a text") ? m_json->get<std::string>() : ""; }

std::size_t AuthoredValue::size() const { return isArray() ? m_json->size() : 0; }

AuthoredValue AuthoredValue::operator[](std::size_t index) const {
    // An index out of range, or any index into something other than an array, gives a null value
    // without a report.
    return {index < size() ? (*m_json)[index] : Nothing(), fmt::format("{}[{}]", m_place, index), m_owner};
}

bool AuthoredValue::Has(std::string_view key) const { return m_json->contains(key); }

AuthoredValue AuthoredValue::Member(std::string_view key) const {
    const auto found = m_json->find(key);
    // From "a.json:" the key "items" leads to "a.json: items", and from "a.json: items[2]" the key
    // "x" leads to "a.json: items[2].x".
    return {found == m_json->end() ? Nothing() : *found,
            fmt::format("{}{}{}", m_place, m_place.ends_with(':') ? ' ' : '.', key), m_owner};
}

void AuthoredValue::ForEachMember(const std::function<void(const std::string&, const AuthoredValue&)>& visit) const {
    if (!Expect(isObject(), "an object")) return;
    for (const auto& member : m_json->items()) visit(member.key(), Member(member.key()));
}

void AuthoredValue::Report(std::string_view problem) const {
    // The place of the whole file already ends in a colon, so it gets no second one.
    LogError(fmt::format("{}{} {}", m_place, m_place.ends_with(':') ? "" : ":", problem));
}

bool AuthoredValue::Expect(bool condition, std::string_view what) const {
    if (!condition) Report(fmt::format("expected {}", what));
    return condition;
}

bool ReadAuthoredFile(const std::string& file, const std::function<void(const AuthoredValue&)>& read) {
    const std::optional<Json> json = ParseAuthoredFile(file);
    // The document lives only until this function returns, so `read` must not keep any value.
    // Problems it reports don't change the result.
    if (json) read(AuthoredValue(*json, file + ":"));
    return json.has_value();
}

}  // namespace engine
