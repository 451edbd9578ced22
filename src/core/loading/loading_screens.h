#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"

class FadedOverlay;
class LevelDesc;

namespace ks {

class Loading;

enum class SceneLoadingType { NoLoading, Animated, Static };

/// Holds what covers the picture between scenes: at most one loading screen and one fade overlay.
/// Creating either replaces the one that is shown. A missing template creates nothing.
class LoadingScreens {
public:
    LoadingScreens();
    ~LoadingScreens();

    void CreateBrashmoorLoading();
    /// NoLoading leaves things as they are.
    void CreateLoading(SceneLoadingType type);
    void CreateLevelLoading(LevelDesc& level);
    void CreateStartupLoading(const std::string& resource);
    void DestroyLoading();
    /// Animates the loading screen. The overlay is advanced by the state that shows it.
    void ManualUpdate();

    FadedOverlay* overlay() const { return m_overlay; }
    bool CreateOverlay();
    /// One frame of letting the overlay run to its end; true once it has got there. Releases a hold.
    bool PlayOutOverlay();
    void DestroyOverlay();

    void DestroyAll();

private:
    void CreateLevelLoading(const std::string& path, LevelDesc* level);
    void StartActivityIndicator();

    std::unique_ptr<Loading> m_loading;
    std::unique_ptr<Loading> m_activityIndicator;
    engine::Ref<FadedOverlay> m_overlay;
    bool m_firstGameLevelLoad = true;
};

}  // namespace ks
