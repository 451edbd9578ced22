#pragma once

namespace engine {

/// Makes the engine's own components known to templates and scenes.
void RegisterEngineComponents();

}  // namespace engine
