#pragma once

#include <string>
#include <vector>

#include "level/level.h"
#include "ui/controls/image.h"

namespace ks {
class ISectorManager;
}

/// The level's template: the application makes an instance of it to play, and drives the run through it.
/// Without a `_GeneratedLevel` every operation does nothing.
class LevelDesc : public ks::Level {
public:
    std::vector<ui::Image::InspectorParams2> _Images;  ///< Drawn over the level's picture.
    AUTHORED_FIELDS_AFTER(ks::Level, _Images)

    /// The tournament whose level is being played, set by the screen that starts it.
    static inline std::string tournamentID;

    void Init();
    void Restart();
    void ManualDestroy();
    void ManualUpdate();
    void OnAppPause();

    /// Null before `Init`.
    ks::ISectorManager* sectorManager() const;
    void AddLightProbeObject(engine::GameObject* object, bool autoDestroy);
    void RemoveLightProbeObject(engine::GameObject* object);

private:
    bool m_initialized = false;
};
