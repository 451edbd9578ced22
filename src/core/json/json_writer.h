#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

/// Appends JSON text without white space. A write that does not fit the open container (a pair in an array,
/// an element in an object, either at the top) is ignored entirely.
class JsonWriter {
public:
    /// These two open the top-level value; they do not look at what is open.
    void BeginObject() { Open(StateType::Object); }
    void BeginArray() { Open(StateType::Array); }

    void WritePair_String(std::string_view name, std::string_view value);
    void WritePair_Int(std::string_view name, int value) { WritePair_Long(name, value); }
    void WritePair_Long(std::string_view name, std::int64_t value);
    void WritePair_Bool(std::string_view name, bool value);
    /// `json` is already formed text and is appended unchanged.
    void WritePair_Object(std::string_view name, std::string_view json);
    void WritePair_Object(std::string_view name);
    void WritePair_Array(std::string_view name);

    void WriteElement_Object();
    void WriteElement_String(std::string_view value);
    void WriteElement_Int(int value);

    void EndObject() { Close(StateType::Object); }
    void EndArray() { Close(StateType::Array); }

    /// Empty while a container is open.
    std::string GetJSON() const { return m_stateStack.empty() ? m_json : std::string(); }

private:
    enum class StateType { Object, Array };

    struct State {
        StateType type;
        int count = 0;
    };

    bool IsInside(StateType type) const { return !m_stateStack.empty() && m_stateStack.back().type == type; }
    void Open(StateType type);
    void Close(StateType type);
    bool BeginEntry(StateType container);
    bool BeginPair(std::string_view name);
    void AppendQuoted(std::string_view text);

    std::string m_json;
    std::vector<State> m_stateStack;
};

}  // namespace ks
