#pragma once

namespace engine {
class Material;
}

namespace ks {

/// Derives a material's over-bright rim and specular colours from the authored ones, whose opacity is their strength.
class MaterialManager {
public:
    /// Treats each material once; null is ignored.
    static void InitializeMaterial(engine::Material* material);
};

}  // namespace ks
