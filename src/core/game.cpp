/*
 * Registers the components of the engine first and then those of the game's modules, and loads the
 * scene named "startup". LaunchGame keeps that order so that the components are known before a
 * scene is asked for.
 */
#include "core/game.h"

#include "account/components.h"
#include "actors/components.h"
#include "core/components.h"
#include "engine/components.h"
#include "engine/scene/scene.h"
#include "hud/components.h"
#include "level/components.h"
#include "menu/components.h"
#include "online/components.h"
#include "ui/components.h"

namespace ks {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterLevelComponents();
    RegisterActorsComponents();
    RegisterAccountComponents();
    RegisterUiComponents();
    RegisterHudComponents();
    RegisterMenuComponents();
    RegisterOnlineComponents();
}

bool LaunchGame() {
    RegisterAllComponents();
    return engine::Scene::Load("startup");
}

}  // namespace ks
