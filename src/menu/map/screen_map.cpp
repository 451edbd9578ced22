/*
 * Shows the scrolling map of levels and decides what may interrupt it. `Init` puts the map on a
 * scaled layer of its own beneath the fixed one, then picks where the scroller starts. Each frame
 * runs in a fixed order: the energy blink first, then the level effects, and after these adverts,
 * due windows and a changed daily challenge. The scroll position is written to the account's
 * settings on destruction and read back by the next map.
 */
#include "menu/map/screen_map.h"

#include <cmath>

#include "account/account.h"
#include "core/app.h"
#include "engine/audio/audio_clip.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "menu/screen_params.h"
#include "online/ads/ad_manager.h"
#include "online/tournaments/multiplayer.h"

namespace {

using Goals = ks::LevelProgressHelper;
using ui::UI;

// In design pixels. Levels are placed from the design's top, which the picture reaches beyond.
constexpr int MAP_TOP = -276;
constexpr int MAP_HEIGHT = 1300;
constexpr float GLIDE_SECONDS = 0.4F;
/// A level button's event is this followed by the button's index.
constexpr std::string_view LEVEL_EVENT = "level_";

/// A wide screen is taken for a phone's, on which the buttons must be larger.
float MapScale() { return UI::smallScreen() ? 1.2F : 1; }

// Dividing by the scrollable length makes the position independent of the screen's size: 150 of
// 600 is stored as 0.25. A map that cannot scroll gives 0 instead of a division by zero.
float Share(int position, float length) { return length > 0 ? position / length : 0; }

}  // namespace

void Screen_Map::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    // The map is made first, yet the fixed layer over it is the screen's own.
    const engine::Ref<ui::Layer> mapLayer = CreateLayer("map_screen_map");
    const engine::Ref<ui::Layer> fixed = CreateLayer("map_screen", ui::RenderLayer::Layer1);
    SetArea(fixed, UI::screenRect());
    if (!mapLayer || !fixed) return;
    m_mapLayer = mapLayer;

    App::account().DailyChallenge_Update();
    // Remembers the state this map was built with; `CheckInterruptions` opens the map anew when it
    // differs.
    m_dailyChallengeComplete = App::account().isDailyChallengeComplete();
    App::account().SpecialLevel_Update();

    const ui::Rect map = CreateMapPicture();
    CreateDecor();
    CreateButton(_ButtonHome, "screen_main");
    CreateButton(_ButtonProgress, "screen_progress");
    CreateButton(_ButtonShop, "screen_shop");
    CreateLevels();
    CreateLockedLocations();
    // Has to follow whatever adds level effects, because it schedules them and centres the map on
    // them.
    CreateScroller(map);
    m_hasItemIndicator = InstantiateGui(_HasItemIndicator);
    if (m_hasItemIndicator) m_hasItemIndicator->Init(layer(), false);
    OpenDueWindow();
    CreateOfferButtons();
}

ui::Rect Screen_Map::VisibleRect() const {
    const float top = UI::CalcPos({._Y = _MapTopBorder}).y;
    const float bottom = UI::CalcPos({._Y = _MapBottomBorder}).y;
    // Both borders are taken as margins: a screen 768 high with 60 above and 40 below leaves 668.
    return {0, top, UI::screenRect().width, UI::screenRect().height - top - bottom};
}

ui::Rect Screen_Map::CreateMapPicture() {
    m_mapLayer->SetScale(MapScale());
    // Without a picture the scroller still gets an area of the design's size to work with.
    if (!_MapTexture) return {0, MAP_TOP, UI::DESIGN_WIDTH, MAP_HEIGHT};
    const ui::InspectorPos pos{._Y = MAP_TOP, ._Scale = ui::SizeScale::Max};
    return On(m_mapLayer).CreateImage(_MapTexture.Sized(_MapTexture._Width, MAP_HEIGHT), pos)->rect();
}

void Screen_Map::CreateScroller(const ui::Rect& map) {
    const ui::Rect visible = VisibleRect();
    const float scale = MapScale();
    // The scroller wants the visible area in the map layer's own units: at a scale of 1.2, a width
    // of 1200 on the screen covers 1000 of the map.
    m_mapLayerScroller.Init(map, {visible.x / scale, visible.y / scale, visible.width / scale, visible.height / scale},
                            GLIDE_SECONDS, m_mapLayer);
    m_levelEffects.Schedule(_LevelEffectSequenceDeltaTime, _LevelEffectCompleteDeltaTime);

    const ui::Rect& scrollable = m_mapLayerScroller.scrollableRect();
    engine::Vec2 start(0, std::trunc(visible.height) - std::trunc(map.height));
    // Pending effects outrank the saved position, so that the player sees them happen. With a
    // visible width of 1000 and a centre of 900, the start is 400 at scale 1 and 580 at scale 1.2.
    if (!m_levelEffects.empty()) {
        const engine::Vec2 passedSize(_LevelPassedIcon._Image._Width, _LevelPassedIcon._Image._Height);
        const engine::Vec2 center = m_levelEffects.center() - passedSize * 0.5F;
        start = {std::nearbyint(scale * center.x - visible.width * 0.5F),
                 std::nearbyint(scale * center.y - visible.height * 0.5F)};
    } else if (const auto saved = App::account().settings().map; saved.hasData) {
        start = {std::floor(saved.x * scrollable.width), std::floor(saved.y * scrollable.height)};
    }
    m_mapLayerScroller.SetXY(engine::TruncateToInt(start.x), engine::TruncateToInt(start.y));
}

void Screen_Map::SaveScrollPosition() {
    const glm::ivec2 position = m_mapLayerScroller.GetXY();
    const ui::Rect& scrollable = m_mapLayerScroller.scrollableRect();
    // A copy of all settings is changed and put back, which leaves the others as they were.
    ks::Account::Settings settings = App::account().settings();
    settings.map.hasData = true;
    settings.map.x = Share(position.x, scrollable.width);
    settings.map.y = Share(position.y, scrollable.height);
    App::account().setSettings(std::move(settings));
}

void Screen_Map::ManualDestroy() {
    // Saved before the base class tears the screen down. A null `m_mapLayer` means that `Init`
    // gave up early and the scroller was not set up.
    if (m_mapLayer && App::hasAccount()) SaveScrollPosition();
    Screen::ManualDestroy();
}

bool Screen_Map::onBlinkCharging() const { return m_hasItemIndicator && m_hasItemIndicator->onBlinkCharging(); }

void Screen_Map::ManualUpdate() {
    Screen::ManualUpdate();
    if (m_hasItemIndicator) m_hasItemIndicator->ManualUpdate();
    m_mapLayerScroller.ManualUpdate();
    if (m_tournamentButton) m_tournamentButton->ManualUpdate();
    m_specialOfferButton.ManualUpdate();
    for (ui::MapLevel* level : m_animatedLevels) level->ManualUpdate();

    const bool covered = customWindowPresent() || dialogPresent();
    // An open window or dialog pauses the level effects, so none plays out unseen; the highlights
    // below keep moving.
    if (!covered) UpdateLevelEffects();
    for (ui::Image_Animated* highlight : m_animations) highlight->ManualUpdate(App::gameDeltaTime());
    if (!covered && !m_levelEffects.onEffect() && !onBlinkCharging()) CheckInterruptions();
}

void Screen_Map::UpdateLevelEffects() {
    if (m_oldBlinkEnergy && m_hasItemIndicator) {
        // `std::exchange` empties the stored value, so the blink is started once.
        m_hasItemIndicator->ShowBlinkChargeAnimation(*std::exchange(m_oldBlinkEnergy, {}));
    }
    // The level effects hold until the energy blink has ended.
    if (!onBlinkCharging()) m_levelEffects.Update(App::gameDeltaTime(), _LevelEffectActionFrame, _LevelEffectSound);
}

bool Screen_Map::ShowAdvert() {
    using bmor::ads::AdManager;
    // The first advert that is shown ends the chain, so at most one appears. If none is, the flag
    // stays and the next frame tries again.
    const bool shown = showAds() && (AdManager::ShowLevelComplete() || AdManager::ShowReturnToMap() ||
                                     AdManager::ShowTutorialEnd() || AdManager::ShowTutorialSkip());
    if (shown) DropShowAds();
    return shown;
}

void Screen_Map::CheckInterruptions() {
    if (ShowAdvert() || CheckAndShowBreakingScreenAndWindows()) return;
    CheckFinishedWeaponUpgrade();
    // The upgrade check may have opened a window, and reopening the map would take it away.
    if (customWindowPresent()) return;
    App::account().DailyChallenge_Update();
    if (App::account().isDailyChallengeComplete() != m_dailyChallengeComplete) FireEvent("screen_map");
}

void Screen_Map::OnEvent(const ui::Event& e) {
    LevelDesc* level = e.param().As<LevelDesc>();
    // The name must be longer than the prefix: "level_7" passes, "level_" alone does not. The
    // level itself comes from the parameter, not from the index.
    if (level && e.name().starts_with(LEVEL_EVENT) && e.name().size() > LEVEL_EVENT.size()) {
        OpenLevel(*level);
    } else if (e.name() == Window_Level::CLOSE) {
        // `level` is null here when the event carried no level; the window is closed all the same.
        CloseLevelWindow(level);
    } else if (!OnWindowEvent(e)) {
        Screen::OnEvent(e);
    }
}

void Screen_Map::OpenLevel(LevelDesc& level) {
    const ks::LevelProgress* goal = Goals::GetProgress(&level);
    if (Goals::IsTournament(goal)) {
        // Passes the current tournament instead of the level that was pressed.
        FireEvent({"screen_levelTournament", LevelTournamentParams{ks::Multiplayer::GetCurrentTournament()}});
    } else if (Goals::IsSurvival(goal)) {
        FireEvent({"screen_levelSurvival", LevelSurvivalParams{.level = &level}});
    } else {
        OpenWindow(_LevelWindow, level);
    }
}

void Screen_Map::CloseLevelWindow(const LevelDesc* level) {
    DestroyCustomWindow();
    const auto record = level ? App::account().GetLevelState(level->prefabUID()) : nullptr;
    // Closing the window of a level still marked as new clears the mark, saves, and reopens the
    // map so that it is drawn without it. Other levels just lose their window.
    if (!record || record->state() != LevelState::State::New) return;
    App::account().DropNewLevelState(level->prefabUID());
    App::account().Save();
    FireEvent("screen_map");
}

bool Screen_Map::OnBackButton() {
    // Without a layer the screen was not built, and the key is left unhandled.
    if (!layer()) return false;
    FireEvent("screen_main");
    return true;
}
