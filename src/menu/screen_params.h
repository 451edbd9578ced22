#pragma once

#include <memory>

#include "menu/menu_screen.h"
#include "online/server/game_server.h"
#include "ui/event.h"

class LevelDesc;
class SpecialOfferShopItem;

namespace ks {
class LevelStates;
class MissionState;
class Tournament;
}  // namespace ks

// Each screen's `Params`, apart from the screen so that whatever leads to it does not need its header.

struct MainMenuParams {
    bool showCloudSynkWindow = false;
    /// The server's answer whose saved game is offered.
    ks::GameServer_Azure::RequestPtr request;
};

struct DailyBonusParams {
    /// Where to go afterwards, and that screen's parameter.
    MenuScreen menuScreen = MenuScreen::None;
    ui::Param screenParams;
};

struct MissionCompleteParams {
    std::shared_ptr<ks::MissionState> missionState;
    /// Where to go afterwards, and that screen's parameter.
    MenuScreen menuScreen = MenuScreen::None;
    ui::Param screenParams;
};

struct RankParams {
    /// The rank has just been reached, which the screen celebrates.
    bool newRank = false;
};

struct LevelSurvivalParams {
    engine::Ref<LevelDesc> level;
    std::shared_ptr<ks::LevelStates> levelStates;
    bool hud = false;
    bool firstDisplay = true;
};

struct LevelTournamentParams {
    std::shared_ptr<ks::Tournament> tournament;
};

enum class SocialTab { Rank, Events, PvP, None };

struct SocialParams {
    SocialTab showTab = SocialTab::None;
};

struct SpecialOffersParams {
    /// The one to show first.
    engine::Ref<SpecialOfferShopItem> offer;
};
