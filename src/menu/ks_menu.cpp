/*
 * Switches the menu between screens through a table that ties a screen to its template and its
 * event. Requests come from Init, ShowScreen or events and meet in DoShowScreen, which may put a
 * daily bonus or a completed mission in front; ReplaceScreen then makes the swap. The old screen
 * stays until the new one reports itself displayed, so two can exist for a while. CheckDailyBonus
 * is polled on each update and can replace the screen without a request.
 */
#include "menu/ks_menu.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "account/account.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "menu/screen_params.h"
#include "ui/screen.h"

namespace {

using enum MenuScreen;

struct Route {
    MenuScreen screen;
    KS_Menu::ScreenRef KS_Menu::*source;
    std::string_view event;
};

// ResultsSurvival and LevelSurvival share one template, a case that ReplaceScreen has to handle. A
// screen that is not listed here has no template, so DoShowScreen refuses it.
constexpr Route ROUTES[] = {
    {Main, &KS_Menu::_MainScreen, "screen_main"},
    {Map, &KS_Menu::_MapScreen, "screen_map"},
    {Progress, &KS_Menu::_ProgressScreen, "screen_progress"},
    {Rank, &KS_Menu::_RankScreen, "screen_rank"},
    {Shop, &KS_Menu::_ShopScreen, "screen_shop"},
    {Options, &KS_Menu::_OptionsScreen, "screen_options"},
    {Results, &KS_Menu::_ResultsScreen, "screen_results"},
    {ResultsSurvival, &KS_Menu::_LevelSurvivalScreen, "screen_resultsSurvival"},
    {MissionComplete, &KS_Menu::_MissionComplete, "screen_missionComplete"},
    {Complete, &KS_Menu::_Complete, "screen_complete"},
    {LevelSurvival, &KS_Menu::_LevelSurvivalScreen, "screen_levelSurvival"},
    {LevelTournament, &KS_Menu::_LevelTournamentScreen, "screen_levelTournament"},
    {Credits, &KS_Menu::_CreditsScreen, "screen_credits"},
    {Statistics, &KS_Menu::_StatisticsScreen, "screen_statistics"},
    {MenuScreen::DailyBonus, &KS_Menu::_DailyBonusScreen, ""},
    {PicturePost, &KS_Menu::_PicturePostScreen, "screen_picturePost"},
    {Reward, &KS_Menu::_RewardScreen, "screen_reward"},
    {SpecialOffer, &KS_Menu::_SpecialOffer, "screen_specialOffer"},
    {Social, &KS_Menu::_SocialScreen, "screen_social"},
};

/// These follow each other in a fixed order, which nothing may interrupt.
bool IsInOrderScreen(MenuScreen screen) {
    return screen == Results || screen == ResultsSurvival || screen == MissionComplete || screen == Complete ||
           screen == MenuScreen::DailyBonus || screen == PicturePost || screen == Reward;
}

/// These need no parameter, so an interruption can come back to them.
bool IsReturnScreen(MenuScreen screen) {
    return screen == Main || screen == Map || screen == Progress || screen == Options;
}

}  // namespace

void KS_Menu::Init(MenuScreen screen, const ui::Param& param) {
    PlayMusic();
    DoShowScreen(screen, param);
}

void KS_Menu::ShowScreen(MenuScreen screen, ui::Param param) {
    // A second request before the next update overwrites the first.
    m_newScreen = screen;
    m_newScreenParams = std::move(param);
}

void KS_Menu::ManualUpdate() {
    m_touchProcessor.ProcessTouches();
    if (m_screenType != Main && m_screenType != MenuScreen::DailyBonus) App::account().UpdateEnergy();
    if (std::exchange(m_authenticateSocial, false)) App::AuthenticateSocial();

    for (const ui::Touch& touch : m_touchProcessor.touches()) m_layerManager.OnTouch(touch);
    // A routed event swaps the screen at once, so later events of the same batch go to the new
    // screen.
    for (const ui::Event& e : m_layerManager.TakeEvents()) HandleEvent(e);
    // Both fields are emptied before the call, so a request made while the screen is being built
    // is kept for the next update.
    if (m_newScreen != None) DoShowScreen(std::exchange(m_newScreen, None), std::exchange(m_newScreenParams, {}));
    CheckDailyBonus();

    if (m_currentScreen) m_currentScreen->ManualUpdate();
    if (!m_currentScreen || m_currentScreen->displayed()) DestroyScreen(m_prevScreen);
    m_layerManager.ManualUpdate();
}

void KS_Menu::OnDestroy() {
    DestroyScreen(m_prevScreen);
    DestroyScreen(m_currentScreen);
    m_layerManager.Destroy();
}

KS_Menu::ScreenRef KS_Menu::TemplateOf(MenuScreen screen) const {
    const Route* route = std::ranges::find(ROUTES, screen, &Route::screen);
    return route != std::end(ROUTES) ? this->*route->source : nullptr;
}

void KS_Menu::PlayMusic() const {
    if (_Music) ks::Sound::PlayMusic(_Music, true, ks::Constants::musicCrossfadeDuration());
}

void KS_Menu::HandleEvent(const ui::Event& e) {
    const Route* route = std::ranges::find(ROUTES, e.name(), &Route::event);
    if (route != std::end(ROUTES)) {
        DoShowScreen(route->screen, e.param());
    } else if (m_currentScreen) {
        m_currentScreen->OnEvent(e);
    }
}

void KS_Menu::DoShowScreen(MenuScreen screen, const ui::Param& param) {
    if (!TemplateOf(screen)) return App::Warning("the menu has no screen " + engine::EnumName(screen));

    const bool mayWait = !IsInOrderScreen(screen);
    // The bonus goes before the mission and carries the wanted screen with its parameter. If both
    // are due on a request for Map, DailyBonus opens with Map as its target, and a later request
    // for Map can bring up MissionComplete.
    if (mayWait && dailyBonusDue()) {
        ReplaceScreen(MenuScreen::DailyBonus, DailyBonusParams{screen, param});
    } else if (mayWait && missionCompleteDue()) {
        ReplaceScreen(MissionComplete, MissionCompleteParams{App::account().mission(), screen, param});
    } else {
        ReplaceScreen(screen, param);
    }
}

void KS_Menu::ReplaceScreen(MenuScreen screen, const ui::Param& param) {
    // The screen built again, as after a change that it shows: a finger held on a button of it that comes back in the
    // same place stays there.
    std::optional<ui::LayerManager::Rebuild> rebuild;
    // It lives to the end of the function, so it spans both the removal of the old screen and the
    // Init of the new one.
    if (m_currentScreen && screen == m_screenType) rebuild.emplace(m_layerManager);
    DestroyScreen(m_prevScreen);
    m_prevScreen = std::exchange(m_currentScreen, &engine::Instantiate(*TemplateOf(screen)));
    // Two copies of one template would ask for the same layers.
    if (TemplateOf(screen).get() == TemplateOf(m_screenType).get()) DestroyScreen(m_prevScreen);
    // m_screenType still names the old screen here. This test and the template comparison above
    // depend on that, so the assignment has to follow them.
    if (m_screenType == Reward) PlayMusic();
    m_screenType = screen;

    m_currentScreen->Init(m_layerManager, param);
    // A screen that is ready at once needs no overlap; otherwise ManualUpdate removes the old one
    // later.
    if (m_currentScreen->displayed()) DestroyScreen(m_prevScreen);
}

void KS_Menu::CheckDailyBonus() {
    App::account().UpdateDailyBonus();
    // The day's bonus comes by the clock: it never cuts in between a payment and what it pays for.
    if (!dailyBonusDue() || IsInOrderScreen(m_screenType) || (m_currentScreen && m_currentScreen->midPayment())) return;
    // From Shop, which is no return screen, the bonus leads on to Map; from Progress it leads back
    // to Progress.
    ReplaceScreen(MenuScreen::DailyBonus, DailyBonusParams{IsReturnScreen(m_screenType) ? m_screenType : Map, {}});
}

// Without a template the bonus is never due, which lets ReplaceScreen dereference the template
// unchecked; missionCompleteDue keeps the same rule.
bool KS_Menu::dailyBonusDue() const { return _DailyBonusScreen && App::account().newDailyBonus(); }

bool KS_Menu::missionCompleteDue() const {
    const auto mission = App::account().mission();
    return _MissionComplete && mission->complete() && !mission->missionCompleteShown();
}

// The reference is emptied before the screen is destroyed, so it is not left pointing at a dead
// one.
void KS_Menu::DestroyScreen(ScreenRef& screen) { ui::View::DestroyGui(std::exchange(screen, nullptr).get()); }
