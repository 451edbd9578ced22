#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/authoring/authored_fields.h"

namespace engine {

constexpr int LAYER_COUNT = 32;

/// The number of a layer named in content/Engine/Layers.json; -1 for an unknown name.
int LayerNumber(std::string_view name);
/// Whether that file lists the tag.
bool IsKnownTag(std::string_view tag);

/// A set of layers, one bit each. Authored as a list of layer names, or as "all".
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask(std::uint32_t mask = 0) : bits(mask) {}
    constexpr operator std::uint32_t() const { return bits; }

    /// The layer number counts modulo 32.
    static constexpr LayerMask Of(int layer) { return 1U << (static_cast<unsigned>(layer) % LAYER_COUNT); }
    constexpr bool Has(int layer) const { return (bits & Of(layer)) != 0; }

    void ReadShorthand(const AuthoredValue& value);
};

constexpr LayerMask ALL_LAYERS{~0U};

}  // namespace engine
