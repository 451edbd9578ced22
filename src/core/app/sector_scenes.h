#pragma once

#include <string>

class LevelDesc;

namespace engine {
class GameObject;
}

// A run is played in its scenery's sector scene: one root tagged "sector_prefabs" with the templates as its children.
namespace ks {

/// The name of the level's sector scene; empty for a level without a generated-level component.
std::string SectorSceneOf(const LevelDesc& level);

/// Destroys the templates that the level has not marked as in use, except the one named `skipSector`.
void DestroySectorPrefabs(engine::GameObject& root, const std::string& skipSector);

}  // namespace ks
