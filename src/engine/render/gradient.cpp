/*
 * Blends the two colours nearest to a position.
 */
#include "engine/render/gradient.h"

#include "engine/authoring/field_list.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (colors.empty()) return WHITE;
    const std::size_t last = colors.size() - 1;
    // With three colours, t = 0.75 gives place 1.5: halfway from colour 1 to colour 2.
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    // At t = 1 `before` is already the last index, hence the min.
    return Lerp(colors[before], colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

void Gradient::ReadShorthand(const AuthoredValue& value) {
    if (value.isArray()) return Read(colors, value);
    colors.clear();
    Read(colors.emplace_back(), value);
}

}  // namespace engine
