/*
 * Sets up the app's core services by hand, with a driver object that survives scene changes and
 * keeps them running on each frame.
 */
#include "support/services.h"

#include "core/app.h"
#include "core/app/driver.h"
#include "core/layers.h"
#include "engine/scene/game_object.h"
#include "ui/ui.h"

namespace test {
namespace {

class ServicesDriver : public Main {
public:
    // Overridden as empty, so that a loaded scene sets off nothing of what Main does then.
    void OnSceneLoaded(const std::string& /*scene*/) override {}
};

}  // namespace

void StartServices() {
    ks::Layers::Init();
    ui::UI::Init();
    engine::GameObject& driver = engine::GameObject::Create("@main");
    driver.KeepAcrossScenes();
    driver.AddComponent<ServicesDriver>();
    App::InitializeCoreWithoutScenes();
}

}  // namespace test
