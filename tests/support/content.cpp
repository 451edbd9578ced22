/*
 * Reads each JSON file under a folder and tells templates from other data by the members at its
 * top.
 */
#include "support/content.h"

#include "engine/assets/resources.h"
#include "engine/authoring/authored_value.h"

namespace test {

std::vector<std::string> TemplatePaths(const std::string& folder) {
    std::vector<std::string> templates;
    for (const std::string& path : engine::Resources::List(folder, ".json")) {
        // Materials, scenes, style sheets and plain data have none of these members.
        engine::ReadAuthoredFile(*engine::Resources::Locate(path, {".json"}), [&](const engine::AuthoredValue& file) {
            // One file can hold several templates, each addressed as a member: "a/b" with a member
            // "c" gives "a/b/c". Without this member, the file itself may be one template.
            if (file.Has("templates")) {
                file.Member("templates").ForEachMember([&](const std::string& name, const auto&) {
                    templates.push_back(path + "/" + name);
                });
            } else if (file.Has("components") || file.Has("children") || file.Has("model") || file.Has("extends")) {
                templates.push_back(path);
            }
        });
    }
    return templates;
}

}  // namespace test
