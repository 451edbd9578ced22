#pragma once

#include <string>

#include "level/level.h"

namespace ks {
class ISectorManager;
}

/// The level's template: the application makes an instance of it to play, and drives the run through it.
/// Without a `_GeneratedLevel` every operation does nothing.
class LevelDesc : public ks::Level {
public:
    /// The tournament whose level is being played, set by the screen that starts it.
    static inline std::string tournamentID;

    void Init();
    void Restart();
    void ManualDestroy();
    void ManualUpdate();
    void OnAppPause();

    /// Null before `Init`.
    ks::ISectorManager* sectorManager() const { return m_sectorManager; }
    void AddLightProbeObject(engine::GameObject* object, bool autoDestroy);
    void RemoveLightProbeObject(engine::GameObject* object);

private:
    ks::ISectorManager* m_sectorManager = nullptr;
};
