#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// One value of an authored file while it is being read, with its place for error messages.
/// A getter that meets the wrong kind reports it and answers a neutral value.
class AuthoredValue {
public:
    /// `place` is "file: path.of.field"; `owner` is the object whose component is read, if any.
    AuthoredValue(const nlohmann::ordered_json& json, std::string place, GameObject* owner = nullptr);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsString() const;

    /// The number of elements of an array; 0 for anything else.
    std::size_t size() const;
    AuthoredValue operator[](std::size_t index) const;

    bool Has(std::string_view key) const;
    /// The member of an object; a null value when there is none.
    AuthoredValue Member(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const AuthoredValue& value)>& visit) const;

    /// Logs an error that names the file and the field.
    void Report(std::string_view problem) const;
    /// Reports that `what` was expected unless `condition` holds, and returns the condition.
    bool Expect(bool condition, std::string_view what) const;

    const nlohmann::ordered_json& json() const { return *m_json; }
    const std::string& place() const { return m_place; }
    GameObject* owner() const { return m_owner; }

private:
    const nlohmann::ordered_json* m_json;
    std::string m_place;
    GameObject* m_owner;
};

/// Parses a JSON file (comments allowed, styles filled in) and hands it to `read`.
/// False, with the reason logged, if it is unreadable or malformed.
bool ReadAuthoredFile(const std::string& file, const std::function<void(const AuthoredValue&)>& read);

}  // namespace engine
