#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears: spatial sources are heard from its object's pose. Of several, the one enabled last counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
