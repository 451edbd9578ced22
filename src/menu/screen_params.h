#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/menu_screen.h"
#include "online/server/game_server.h"
#include "ui/event.h"

class LevelDesc;
class SpecialOfferShopItem;
class Widget_Post;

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

struct PicturePostParams {
    /// IOS is the system's share sheet, on every platform.
    enum class ShareType { Facebook, Twitter, IOS };

    struct WidgetParams {
        engine::Ref<Widget_Post> widget;
        ui::Param widgetParam;
    };

    /// One page for each template that is set, all with the same parameter.
    template <class Page>
    static std::vector<WidgetParams> Pages(const std::vector<engine::Ref<Page>>& templates,
                                           const ui::Param& param = {}) {
        std::vector<WidgetParams> pages;
        for (Page* page : templates) {
            if (page) pages.push_back({page, param});
        }
        return pages;
    }

    /// Sharing fails without one.
    std::string message;
    std::vector<WidgetParams> widgets;
    ShareType shareType = ShareType::IOS;
    /// The event that leads back, and its parameter.
    std::string returnScreen;
    ui::Param returnScreenParams;
};

enum class SocialTab { Rank, Events, PvP, None };

struct SocialParams {
    SocialTab showTab = SocialTab::None;
};

struct SpecialOffersParams {
    /// The one to show first.
    engine::Ref<SpecialOfferShopItem> offer;
};
