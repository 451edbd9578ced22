/*
 * Bakes the materials and meshes of the effects in a single recipe. A table row becomes a JSON
 * material, and meshes refer to materials only by name, so the name given to a mesh has to match a
 * row of the table for its material to be written here.
 */
#include "recipes/cast/effects/recipes.h"

#include "kit/model/gltf.h"

namespace baker::cast {
namespace {

// These are bare JSON members without braces, because `BakeEffects` pastes them in at the start of
// an object.
constexpr const char* LIGHT = R"("shader": "additive")";
constexpr const char* MATTER = R"("shader": "unlit", "queue": 3000, "blend": "Alpha", "depth": "Test", "cull": "None")";
constexpr const char* DECAL = R"("shader": "unlit", "queue": 2500, "blend": "Alpha", "depth": "Decal", "cull": "None")";

struct EffectMaterial {
    const char* name;
    const char* state;
    const char* color = "#ffffff";
    // Defaults to the row's own name, which works because `name` is declared, and so initialized,
    // first. "splat" draws the sprite "splat", while "laser" names "beam" instead.
    const char* sprite = name;
};

constexpr EffectMaterial MATERIALS[] = {
    {"spark", LIGHT},
    {"flame", LIGHT},
    {"flash", LIGHT},
    {"muzzle", LIGHT},
    {"glow", LIGHT},
    {"ring", LIGHT},
    {"twinkle", LIGHT},
    {"lightning", LIGHT},
    {"tracer", LIGHT},
    {"beam", LIGHT},
    {"smoke", MATTER},
    {"fireball", MATTER},
    {"splash", MATTER},
    {"drop", MATTER},
    {"snow", MATTER},
    {"shard", MATTER},
    {"plus", MATTER},
    {"scorch", DECAL},
    {"laser", LIGHT, "#ff2a20", "beam"},
    {"splat", DECAL, "#8c1420"},
    {"spatter", DECAL, "#8c1420"},
    {"shadow", DECAL, "#00000099"},
    {"frozenShadow", DECAL, "#a8e4ffb0", "shadow"},
};

// An empty mesh that has only its material; callers add the pictures.
Mesh Sheet(const std::string& material) {
    return Mesh(
        {.name = "Materials/Effects/" + material, .lit = false, .blend = Material::Blend::Alpha, .twoSided = true});
}

/// Crossed strips from the origin along +z, with the sprite's left edge at the origin.
Mesh Streak(const std::string& material, float length, float width) {
    Mesh mesh = Sheet(material);
    // Two strips at right angles, so that a streak seen edge-on in one still shows its width in
    // the other.
    for (const float roll : {0, 90}) {
        const auto around = mesh.at(vec3(0), {0, 0, roll});
        const auto along = mesh.at(vec3(0), {0, -90, 0});
        // Centred at half its length, the picture runs from 0 to `length` along x, and the turn of
        // -90 degrees about y points that along +z.
        mesh.picture({length / 2, 0, 0}, {length, width}, {});
    }
    return mesh;
}

Mesh Decal(const std::string& material, float size) {
    // The picture is made upright and tipped by 90 degrees about x to lie flat. The outer sheet
    // has the same material and serves to receive the turned copy.
    return Sheet(material).add(Sheet(material).picture(vec3(0), vec2(size), {}), vec3(0), {90, 0, 0});
}

/// Tongues of flame for the side view, and a star for the view from behind the gun.
Mesh MuzzleFlash() { return Streak("muzzle", 0.7f, 0.36f).add(Sheet("flash").picture({0, 0, 0.1f}, vec2(0.62f), {})); }

void BakeEffects(Oven& oven) {
    for (const auto& [name, state, color, sprite] : MATERIALS) {
        // In the format string, doubled braces stand for the literal braces of the JSON object,
        // and the single pairs are filled from the row.
        oven.write(fmt::format("Materials/Effects/{}.json", name),
                   fmt::format(R"({{{}, "_MainTex": "effects:{}", "_Color": "{}"}})", state, sprite, color));
    }
    // Apart from their materials, the tracer, laser and lightning differ only in width; all three
    // are 1 long.
    const std::pair<std::string, Mesh> meshes[] = {
        {"tracer", Streak("tracer", 1, 0.14f)},
        {"laser", Streak("laser", 1, 0.05f)},
        {"lightning", Streak("lightning", 1, 0.7f)},
        {"muzzleFlash", MuzzleFlash()},
        {"glow", Sheet("glow").picture(vec3(0), vec2(1), {})},
        {"shadow", Decal("shadow", 1.2f)},
        {"splat", Decal("splat", 1.9f)},
        {"spatter", Decal("spatter", 1.4f)},
        {"scorch", Decal("scorch", 3.5f)},
        {"ring", Decal("ring", 1)},
    };
    for (const auto& [name, mesh] : meshes) SaveModel(oven, "models/effects/" + name, mesh);
}

}  // namespace

void AddEffectRecipes(Cookbook& book) { book.add("cast/effects", BakeEffects); }

}  // namespace baker::cast
