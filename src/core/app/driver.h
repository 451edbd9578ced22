#pragma once

#include "engine/scene/component.h"

/// Starts the application. It lies in the first scene.
class Startup : public engine::Component {
public:
    void OnCreate() override;
};

/// The one object that hands the engine's callbacks to `App`. It outlives every scene.
class Main : public engine::Component {
public:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnSceneLoaded(const std::string& scene) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
