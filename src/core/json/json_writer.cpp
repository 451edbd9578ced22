/*
 * Builds JSON by appending to one string, while a stack of open containers, each with its count of
 * entries, decides whether a write fits and whether a comma goes before it. Pairs and elements
 * pass through BeginEntry; a write that opens a container then pushes a state, which the matching
 * end call pops.
 */
#include "core/json/json_writer.h"

#include <algorithm>

#include <fmt/core.h>

namespace ks {

void JsonWriter::WritePair_String(std::string_view name, std::string_view value) {
    if (BeginPair(name)) AppendQuoted(value);
}

void JsonWriter::WritePair_Long(std::string_view name, std::int64_t value) {
    if (BeginPair(name)) m_json += std::to_string(value);
}

void JsonWriter::WritePair_Bool(std::string_view name, bool value) {
    if (BeginPair(name)) m_json += value ? "true" : "false";
}

void JsonWriter::WritePair_Object(std::string_view name, std::string_view json) {
    if (BeginPair(name)) m_json += json;
}

void JsonWriter::WritePair_Object(std::string_view name) {
    if (BeginPair(name)) Open(StateType::Object);
}

void JsonWriter::WritePair_Array(std::string_view name) {
    if (BeginPair(name)) Open(StateType::Array);
}

void JsonWriter::WriteElement_Object() {
    if (BeginEntry(StateType::Array)) Open(StateType::Object);
}

void JsonWriter::WriteElement_String(std::string_view value) {
    if (BeginEntry(StateType::Array)) AppendQuoted(value);
}

void JsonWriter::WriteElement_Int(int value) {
    if (BeginEntry(StateType::Array)) m_json += std::to_string(value);
}

void JsonWriter::Open(StateType type) {
    m_json += type == StateType::Object ? '{' : '[';
    m_stateStack.push_back({type});
}

// An end call of the wrong kind, or with nothing open, changes nothing, so the brackets stay
// matched.
void JsonWriter::Close(StateType type) {
    if (!IsInside(type)) return;
    m_json += type == StateType::Object ? '}' : ']';
    m_stateStack.pop_back();
}

// Counts the entry at once, so a caller that gets true must append exactly one value. Writing 1
// and 2 into an array finds the counts 0 and 1, and gives [1,2 with one comma.
bool JsonWriter::BeginEntry(StateType container) {
    if (!IsInside(container)) return false;
    if (m_stateStack.back().count++ > 0) m_json += ',';
    return true;
}

bool JsonWriter::BeginPair(std::string_view name) {
    if (!BeginEntry(StateType::Object)) return false;
    AppendQuoted(name);
    m_json += ':';
    return true;
}

void JsonWriter::AppendQuoted(std::string_view text) {
    // The runs between the characters that need escaping go in whole: a text may hold tens of thousands of names.
    const auto plain = [](char character) {
        // Without the cast, bytes from 0x80 up, as in UTF-8 letters, would be negative where char
        // is signed and be escaped as control characters.
        return static_cast<unsigned char>(character) >= ' ' && character != '"' && character != '\\';
    };
    m_json += '"';
    while (!text.empty()) {
        const auto run = std::ranges::find_if_not(text, plain);
        m_json.append(text.begin(), run);
        text.remove_prefix(static_cast<std::size_t>(run - text.begin()));
        if (text.empty()) break;
        const char character = text.front();
        if (static_cast<unsigned char>(character) < ' ') {
            m_json += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            m_json += '\\';
            m_json += character;
        }
        text.remove_prefix(1);
    }
    m_json += '"';
}

}  // namespace ks
