/*
 * Writes colours scaled by their own opacity into a second property, once per material instance.
 */
#include "core/render/material_manager.h"

#include <unordered_set>

#include "core/ksi_app.h"
#include "engine/render/material.h"

namespace ks {

namespace {

constexpr float FULL_STRENGTH = 10;

std::unordered_set<int> g_initializedMaterials;

void Brighten(engine::Material& material, const std::string& name) {
    const std::string derivedName = "_" + name;
    // The result for "_RimColor" goes to "__RimColor"; a material lacking either property is left
    // alone.
    if (!material.HasProperty(name) || !material.HasProperty(derivedName)) return;

    ksi::App::Log("set material color " + name + ". material " + material.name());
    const engine::Color color = material.GetColor(name);
    // An opacity of 0.5 gives a gain of 5, turning a red of 0.4 into 2, while the opacity itself
    // is kept.
    const float gain = color.a * FULL_STRENGTH;
    material.SetColor(derivedName, color * engine::Color{gain, gain, gain, 1});
}

}  // namespace

void MaterialManager::InitializeMaterial(engine::Material* material) {
    if (!material || !g_initializedMaterials.insert(material->instanceId()).second) return;
    Brighten(*material, "_RimColor");
    Brighten(*material, "_SpecHigh");
}

}  // namespace ks
