/*
 * Loads authored JSON files and expands the styles used in them before other code sees the data. A
 * file is first parsed with a depth limit, then walked by StyleFiller, which replaces style names
 * by values from the style sheets. The sheets are read once, at the first use of a style. Overlay
 * is the merge rule, used here to stack styles and by callers to lay one description over another.
 */
#include "engine/authoring/json_source.h"

#include <fmt/core.h>

#include <cctype>
#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int MAX_NESTING = 100;  // also what ends a circle of styles

// Deliberately apart from the JSON library's exceptions, so that the handler for malformed text
// does not catch it.
struct TooDeep {};

std::optional<Json> Parse(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        LogError(file + ": unable to read the file");
        return std::nullopt;
    }
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_NESTING) throw TooDeep();
        return true;
    };
    try {
        // The last two arguments make the parser throw on errors and accept comments in the file.
        return Json::parse(*text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        // The parser goes on to quote what it read last, which in the settings may be a token.
        const std::string_view problem = error.what();
        LogError(fmt::format("{}: {}", file, problem.substr(0, problem.find("; last read:"))));
    } catch (const TooDeep&) {
        LogError(file + ": nested too deeply");
    }
    return std::nullopt;
}

using Styles = std::unordered_map<std::string, Json>;

Styles ReadStyles() {
    Styles styles;
    for (const std::string& path : Resources::List("Styles", ".json")) {
        // A sheet that cannot be parsed counts as empty, so the other sheets still load.
        const std::string file = Resources::Locate(path, {".json"}).value_or(path);
        const Json sheet = Parse(file).value_or(Json::object());
        for (const auto& [name, value] : sheet.items()) {
            // emplace keeps the value that came first; a later style of the same name is logged
            // and dropped.
            if (!styles.emplace(name, value).second)
                LogError(fmt::format("{}: {}: this style exists already", file, name));
        }
    }
    return styles;
}

/// Replaces every use of a style in one file by the style's value.
class StyleFiller {
public:
    explicit StyleFiller(const std::string& file) : m_file(file) {}

    // Works from the inside out: members are filled before the object's own "$" is applied. `key`
    // is the nearest member name, for messages. `depth` grows with nesting and with each style
    // entered.
    void Fill(Json& value, const std::string& key, int depth) const {
        if (depth > MAX_NESTING) throw TooDeep();
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // "$title" names a style, while "$5" and a lone "$" stay ordinary text.
            const bool namesStyle =
                text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
            if (namesStyle) value = Lookup(text.substr(1), key, depth);
        } else if (value.is_array()) {
            for (Json& element : value) Fill(element, key, depth + 1);
        } else if (value.is_object()) {
            for (auto& [name, member] : value.get_ref<Json::object_t&>()) Fill(member, name, depth + 1);
            if (value.contains("$")) StartFromStyles(value, key, depth);
        }
    }

private:
    void StartFromStyles(Json& object, const std::string& key, int depth) const {
        // A copy is needed because the member is erased next. One name is wrapped in a list, so
        // both spellings share the loop.
        const Json names = object["$"].is_array() ? object["$"] : Json::array({object["$"]});
        object.erase("$");
        Json merged = Json::object();
        for (const Json& name : names)
            Overlay(merged, Lookup(name.is_string() ? name.get<std::string>() : "", key, depth));
        // Later layers win: with "$": ["base", "big"], big overrides base and the object's own
        // members override both. Without own members the overlay is skipped, since an empty object
        // would replace a style that is a number or a list.
        if (!object.empty()) Overlay(merged, object);
        object = std::move(merged);
    }

    Json Lookup(const std::string& name, const std::string& key, int depth) const {
        // Sheets are kept unfilled and go through Parse, not ParseAuthoredFile, which could come
        // back here while this static is still being initialised.
        static const Styles styles = ReadStyles();
        const auto found = styles.find(name);
        if (found == styles.end()) {
            LogError(fmt::format("{}: {}: unknown style \"{}\"", m_file, key, name));
            return Json::object();
        }
        Json value = found->second;
        // A style may use others. If a uses $b and b uses $a, depth rises with each lookup until
        // TooDeep ends it, and the whole file yields nothing.
        Fill(value, name, depth + 1);
        return value;
    }

    const std::string& m_file;
};

}  // namespace

std::optional<Json> ParseAuthoredFile(const std::string& file) {
    std::optional<Json> json = Parse(file);
    try {
        if (json) StyleFiller(file).Fill(*json, "", 0);
    } catch (const TooDeep&) {
        LogError(file + ": its styles use each other in a circle");
        return std::nullopt;
    }
    return json;
}

void Overlay(Json& base, const Json& changes) {
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    for (const auto& [key, change] : changes.items()) {
        // Over {"a": 1, "b": {"c": 2}}, the changes {"a": null, "b": {"d": 3}} give {"b": {"c": 2,
        // "d": 3}}.
        if (change.is_null()) {
            base.erase(key);
        } else {
            // For a new key base[key] starts as null, so the change is copied whole. Nulls inside
            // it survive, and readers must expect them.
            Overlay(base[key], change);
        }
    }
}

}  // namespace engine
