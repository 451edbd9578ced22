#pragma once

#include "engine/scene/component.h"
#include "menu/menu_screen.h"
#include "ui/layer_manager.h"
#include "ui/touch/touch_processor.h"

namespace engine {
class AudioClip;
}

namespace ui {
class Screen;
}

/// The driver of the menu scene: it keeps one screen alive, feeds it touches and events, and replaces it on the
/// "screen_..." events. A due daily bonus or a completed mission is shown before the screen that was asked for.
class KS_Menu : public engine::Component {
public:
    using MenuScreen = ::MenuScreen;
    using ScreenRef = engine::Ref<ui::Screen>;

    ScreenRef _MainScreen;
    ScreenRef _MapScreen;
    ScreenRef _LevelSurvivalScreen;
    ScreenRef _ShopScreen;
    ScreenRef _ResultsScreen;
    ScreenRef _ProgressScreen;
    ScreenRef _RankScreen;
    ScreenRef _MissionComplete;
    ScreenRef _Complete;
    ScreenRef _OptionsScreen;
    ScreenRef _CreditsScreen;
    ScreenRef _StatisticsScreen;
    ScreenRef _DailyBonusScreen;
    ScreenRef _PicturePostScreen;
    ScreenRef _RewardScreen;
    ScreenRef _SpecialOffer;
    ScreenRef _SocialScreen;
    ScreenRef _LevelTournamentScreen;
    engine::Ref<engine::AudioClip> _Music;
    AUTHORED_FIELDS(_MainScreen, _MapScreen, _LevelSurvivalScreen, _ShopScreen, _ResultsScreen, _ProgressScreen,
                    _RankScreen, _MissionComplete, _Complete, _OptionsScreen, _CreditsScreen, _StatisticsScreen,
                    _DailyBonusScreen, _PicturePostScreen, _RewardScreen, _SpecialOffer, _SocialScreen,
                    _LevelTournamentScreen, _Music)

    void Init(MenuScreen screen, const ui::Param& param);
    void ManualUpdate();
    void OnDestroy() override;

    /// Carried out by the next update. A screen without a template is reported, and the current one stays.
    void ShowScreen(MenuScreen screen, ui::Param param);
    /// The next update signs in to the games services.
    void AuthenticateSocial() { m_authenticateSocial = true; }

    MenuScreen screenType() const { return m_screenType; }
    /// Null before the first screen.
    ScreenRef currentScreen() const { return m_currentScreen; }

private:
    ScreenRef TemplateOf(MenuScreen screen) const;
    void PlayMusic() const;
    void HandleEvent(const ui::Event& e);
    void DoShowScreen(MenuScreen screen, const ui::Param& param);
    void ReplaceScreen(MenuScreen screen, const ui::Param& param);
    void CheckDailyBonus();
    bool dailyBonusDue() const;
    bool missionCompleteDue() const;
    static void DestroyScreen(ScreenRef& screen);

    ui::TouchProcessor m_touchProcessor;
    ui::LayerManager m_layerManager;
    ScreenRef m_currentScreen;
    ScreenRef m_prevScreen;  // stays up until the current one has finished loading
    MenuScreen m_screenType = MenuScreen::Main;
    MenuScreen m_newScreen = MenuScreen::None;
    ui::Param m_newScreenParams;
    bool m_authenticateSocial = false;
};
