#pragma once

#include <vector>

#include "engine/authoring/authored_fields.h"
#include "engine/math/color.h"

namespace engine {

/// Colours spread evenly from 0 to 1. Authored as a list of colours, or as one "#rrggbb[aa]".
struct Gradient {
    std::vector<Color> colors;

    /// White without colours.
    Color Evaluate(float t) const;
    void ReadShorthand(const AuthoredValue& value);
};

}  // namespace engine
