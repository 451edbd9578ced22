/*
 * Loads gravity and the pairs of layers that collide from the authored JSON, and keeps the layer
 * matrix symmetric. Load reads into plain file structs first, then enters each listed pair through
 * SetLayersCollide.
 */
#include "engine/physics/physics_settings.h"

#include "engine/authoring/field_list.h"

namespace engine {
namespace {

struct Meeting {
    std::string layer;
    LayerMask with;
    AUTHORED_FIELDS(layer, with)

    void AfterRead(const AuthoredValue& value) {
        // An empty mask makes Load pass over the entry. Otherwise a layer number of -1 would wrap
        // to row 31 and change a real layer.
        if (!value.Member("layer").Expect(LayerNumber(layer) >= 0, "the name of a layer")) with = 0;
    }
};

struct SettingsFile {
    Vec3 gravity;
    std::vector<Meeting> collisions;
    AUTHORED_FIELDS(gravity, collisions)
};

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    SettingsFile file;
    ReadAuthoredFile(Resources::Locate("Engine/Physics", {".json"}).value_or("content/Engine/Physics.json"),
                     [&file](const AuthoredValue& value) { Read(file, value); });
    PhysicsSettings settings;
    settings.m_gravity = file.gravity;
    for (const Meeting& meeting : file.collisions) {
        for (int other = 0; other < LAYER_COUNT; ++other) {
            if (meeting.with.Has(other)) settings.SetLayersCollide(LayerNumber(meeting.layer), other, true);
        }
    }
    return settings;
}

void PhysicsSettings::SetLayersCollide(int first, int second, bool collide) {
    // Writes both rows, so a pair listed under one layer counts for both. If the two are equal,
    // the same bit is written twice, harmlessly.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& row = m_matrix[Row(layer)];
        row = collide ? row | LayerMask::Of(other) : row & ~LayerMask::Of(other);
    }
}

}  // namespace engine
