/*
 * Loads screen templates by path and holds the screens made from them until they are replaced or
 * destroyed. The activity indicator is itself a loading screen, opened beside the main one and
 * closed together with it. The fade overlay has a life of its own: it is created, played out and
 * destroyed apart from the screens.
 */
#include "core/loading/loading_screens.h"

#include <utility>

#include "core/loading/faded_overlay.h"
#include "core/loading/loading_level.h"
#include "core/loading/loading_startup.h"
#include "engine/assets/resources.h"

namespace ks {

namespace {

constexpr int INDICATOR_ORDER = 1;  // over the loading screen, under the overlay

std::unique_ptr<Loading> OpenScreen(const std::string& path, LevelDesc* level) {
    const auto* screen = engine::Resources::Load<Inspector_Loading_Level>(path);
    return screen ? std::make_unique<Loading_Level>(screen->_LevelLoading, level) : nullptr;
}

// Dropping the pointer alone is not enough: the destructor does not destroy the card objects of a
// `Loading_Level`, `ManualDestroy` does.
void CloseScreen(std::unique_ptr<Loading>& screen) {
    if (screen) screen->ManualDestroy();
    screen.reset();
}

}  // namespace

LoadingScreens::LoadingScreens() = default;

// Defined here because the header only declares `Loading`, and `unique_ptr` needs the whole type
// to delete it.
LoadingScreens::~LoadingScreens() = default;

void LoadingScreens::CreateBrashmoorLoading() { CreateLevelLoading("Loading/Loading_Brashmoor", nullptr); }

void LoadingScreens::CreateLoading(SceneLoadingType type) {
    if (type == SceneLoadingType::Animated) {
        CreateLevelLoading("Loading/Loading_Default", nullptr);
    } else if (type == SceneLoadingType::Static) {
        CreateLevelLoading("Loading/Loading_Static", nullptr);
        // This has to follow the creation of the screen, which begins by closing any indicator.
        StartActivityIndicator();
    }
}

void LoadingScreens::CreateLevelLoading(LevelDesc& level) {
    CreateLevelLoading("Loading/Loading_Level", &level);
    // The flag is cleared by the first call, so later level loads get no indicator.
    if (std::exchange(m_firstGameLevelLoad, false)) StartActivityIndicator();
}

void LoadingScreens::CreateLevelLoading(const std::string& path, LevelDesc* level) {
    // The old screen goes before the template is looked up, so a missing template leaves no screen
    // at all.
    DestroyLoading();
    m_loading = OpenScreen(path, level);
}

void LoadingScreens::CreateStartupLoading(const std::string& resource) {
    DestroyLoading();
    if (const auto* screen = engine::Resources::Load<Inspector_Loading_Startup>(resource)) {
        m_loading = std::make_unique<Loading_Startup>(screen->_StartupLoading);
    }
}

void LoadingScreens::StartActivityIndicator() {
    m_activityIndicator = OpenScreen("Loading/ActivityIndicator", nullptr);
    if (m_activityIndicator) m_activityIndicator->layer().SetOrder(INDICATOR_ORDER);
}

void LoadingScreens::DestroyLoading() {
    CloseScreen(m_loading);
    CloseScreen(m_activityIndicator);
}

void LoadingScreens::ManualUpdate() {
    if (m_loading) m_loading->ManualUpdate();
    if (m_activityIndicator) m_activityIndicator->ManualUpdate();
}

bool LoadingScreens::CreateOverlay() {
    DestroyOverlay();
    if (const auto* fade = engine::Resources::Load<FadedOverlay>("Loading/DefaultFade")) {
        m_overlay = &engine::Instantiate(*fade);
    }
    return m_overlay != nullptr;
}

bool LoadingScreens::PlayOutOverlay() {
    // Without an overlay the answer stays false, so a caller that waits for true must have created
    // one.
    if (!m_overlay) return false;
    m_overlay->ManualUpdate();  // before the release, so that the time it was held for is dropped
    m_overlay->Unpause();
    // A completed overlay is still held here until `DestroyOverlay`.
    return m_overlay->complete();
}

void LoadingScreens::DestroyOverlay() {
    if (m_overlay) engine::DestroyNow(&m_overlay->gameObject());
}

void LoadingScreens::DestroyAll() {
    DestroyLoading();
    DestroyOverlay();
}

}  // namespace ks
