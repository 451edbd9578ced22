/*
 * Finds template descriptions by path and works their "extends" in. A description is copied out of
 * its parsed file, resolved and then kept in a second cache. ResolveExtends and
 * FindTemplateDescription call each other, so a chain of bases is resolved from its far end.
 */
#include "engine/authoring/template_library.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/authoring/authored_value.h"

namespace engine {
namespace {

/// The parsed file of a resource path, or null.
const TemplateDescription* FileOf(const std::string& path) {
    static std::map<std::string, TemplateDescription> files;
    // Only files that parsed are remembered; a failed path is tried again at the next call.
    if (const auto known = files.find(path); known != files.end()) return &known->second;

    const std::optional<std::string> file = Resources::Locate(path, {".json"});
    std::optional<Json> json = file ? ParseAuthoredFile(*file) : std::nullopt;
    return json ? &(files[path] = {std::move(*json), *file + ":"}) : nullptr;
}

std::optional<TemplateDescription> AsWritten(const std::string& path) {
    if (const TemplateDescription* own = FileOf(path)) return *own;

    const std::size_t slash = path.rfind('/');
    // "Enemies/Imp" without a file of its own is looked for as "Imp" under "templates" in the file
    // of "Enemies". Just the last part is split off, and an own file takes precedence.
    const TemplateDescription* shared = slash == std::string::npos ? nullptr : FileOf(path.substr(0, slash));
    if (!shared) return std::nullopt;
    const AuthoredValue entry =
        AuthoredValue(shared->json, shared->place).Member("templates").Member(path.substr(slash + 1));
    return entry.isNull() ? std::nullopt : std::optional(TemplateDescription{entry.json(), entry.place()});
}

}  // namespace

const TemplateDescription* FindTemplateDescription(const std::string& path) {
    static std::map<std::string, std::optional<TemplateDescription>> resolved;
    // An entry is empty while it is being resolved, so a template that extends itself finds nothing.
    const auto [entry, isNew] = resolved.try_emplace(path);
    if (isNew) {
        std::optional<TemplateDescription> description = AsWritten(path);
        if (!description) {
            resolved.erase(entry);
            return nullptr;
        }
        ResolveExtends(description->json, description->place);
        entry->second = std::move(description);
    }
    return entry->second ? &*entry->second : nullptr;
}

void ResolveExtends(Json& description, const std::string& place) {
    if (!description.is_object()) return;
    const AuthoredValue value(description, place);
    if (value.Member("children").isObject()) {
        // Children are resolved before the merge, so what a child extends overrides the base's
        // child of the same name.
        for (auto& [name, child] : description["children"].get_ref<Json::object_t&>()) {
            ResolveExtends(child, value.Member(name).place());
        }
    }
    if (!value.Has("extends")) return;

    const std::string basePath = value.Member("extends").AsString();
    const TemplateDescription* base = FindTemplateDescription(basePath);
    if (!base) value.Member("extends").Report("unknown template, or one that extends itself: \"" + basePath + "\"");
    // Removed even when the base is missing, or the builder would report it again as an unknown
    // key.
    description.erase("extends");
    if (!base) return;

    // Works on a copy because the base is cached and shared. The description lies on top, so its
    // null removes a member that the base has.
    Json merged = base->json;
    Overlay(merged, description);
    description = std::move(merged);
}

}  // namespace engine
