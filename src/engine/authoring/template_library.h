#pragma once

#include <string>
#include <vector>

#include "engine/authoring/json_source.h"

namespace engine {

// Private to the engine: the descriptions of templates, found by resource path.

struct TemplateDescription {  // NOLINT(bugprone-exception-escape): only when memory runs out
    /// With every "extends" worked in.
    Json json;
    /// Where it is written, for error messages.
    std::string place;
};

/// Null when there is no such template. The description lives as long as the program.
const TemplateDescription* FindTemplateDescription(const std::string& path);

/// Replaces "extends" in an object's description, and in its children's, by what it stands for.
void ResolveExtends(Json& description, const std::string& place);

}  // namespace engine
