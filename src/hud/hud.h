#pragma once

#include "engine/scene/component.h"

class GeneratedLevel;
class LevelDesc;
class Player;

namespace ks {
class LevelProgress;
}

/// What the running level expects of its HUD. The level makes one for every start and restart, and drives it first in
/// each frame. This base shows nothing and never pauses.
class HUD : public engine::Component {
public:
    /// While true, the level skips the rest of its frame.
    virtual bool paused() const { return false; }

    /// `levelTargetValue` is the count of a collect or kill goal, else 0. Pointers are null where the level is broken.
    virtual void Init(Player* /*player*/, LevelDesc* /*level*/, GeneratedLevel* /*generatedLevel*/,
                      ks::LevelProgress* /*levelProgress*/, int /*levelTargetValue*/) {}
    /// A resurrection has replaced the runner.
    virtual void ResetPlayer(Player* /*player*/) {}
    virtual void ManualUpdate() {}
    virtual void ManualDestroy() {}
    /// The application has come back from the background.
    virtual void OnAppPause() {}
    virtual void ShowDeathScreen() {}
    /// From 0 to 1.
    virtual void SetLevelProgress(float /*progress*/) {}
};
