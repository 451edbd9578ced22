#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

// Private to the engine: turns descriptions into objects.

/// The template of that path, built on the first call; null when there is none.
GameObject* BuildTemplateOnce(const std::string& path);

/// The roots of a scene file, still asleep.
std::vector<Ref<GameObject>> BuildSceneAsleep(const std::string& file);

}  // namespace engine
