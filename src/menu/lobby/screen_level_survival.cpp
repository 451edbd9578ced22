/*
 * Builds the lobby of a survival level on top of Screen_Lobby, adding invitations, sharing, a
 * level picture and records. It handles the events of these additions itself and passes the rest
 * to the base. Closing the video offer goes on to spend the energy, and sharing opens the post
 * screen with what is needed to come back here.
 */
#include "menu/lobby/screen_level_survival.h"

#include "account/account.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/map/screen_map.h"

namespace {

constexpr const char* THIS_SCREEN = "screen_levelSurvival";
constexpr const char* PLAY = "startLevel_levelSurvivalScreen";
constexpr const char* INVITE = "inviteFriends_levelSurvivalScreen";
constexpr const char* SHARE = "share_levelSurvivalScreen";
constexpr const char* CLOSE_VIDEO_OFFER = "closeWatchForRewardWindow_levelSurvivalScreen";

}  // namespace

void Screen_LevelSurvival::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    m_params = param.ValueOr(Params());
    const Names names{.layer = "levelSurvivial_screen",
                      .play = PLAY,
                      .close = "close_levelSurvivalScreen",
                      .login = "facebook_login",
                      .loggedIn = "facebookLogged_levelSurvivalScreen",
                      .chargeEnergy = "chargeEnergy_survivalScreen"};
    if (!InitLobby(names, {THIS_SCREEN, param}, m_params.level)) return;
    CreateButton(_ButtonInviteFriends, INVITE);
    // Without a level only the invite button is added here, since sharing, the picture and the
    // records all take the level.
    if (!m_params.level) return;

    CreateWidget(_ShareButton, _ShareButtonPos, ui::Event(SHARE, m_params.level), 0);
    CreateButton(_ButtonPlay, PLAY);
    CreateWidget(_LevelPicture, _LevelPicturePos, m_params.level);
    CreateRecords(_RecordsFBWidget, App::account().GetLevelState(m_params.level->prefabUID()).get(), nullptr);
}

void Screen_LevelSurvival::OnEvent(const ui::Event& e) {
    if (e.name() == CLOSE_VIDEO_OFFER) {
        // The event's parameter is not read: the energy is spent whether the video was watched or
        // the window was just closed.
        DestroyCustomWindow();
        SpendEnergy();
    } else if (e.name() == INVITE) {
        CreateInviteFriendsWindow();
    } else if (e.name() == SHARE) {
        OpenPicturePostScreen();
    } else {
        Screen_Lobby::OnEvent(e);
    }
}

bool Screen_LevelSurvival::OfferVideo() {
    if (App::account().CalculateCompletedLevels() < 1 || App::account().HasNoAdsItem()) return false;
    if (!Widget_WatchForRewardButton::IsAvailable()) return false;
    CreateWatchForRewardWindow(Widget_WatchForRewardButton::reward(), Widget_WatchForRewardButton::rewardType(),
                               CLOSE_VIDEO_OFFER);
    // Tells whether the window really came up. SpendEnergy is reached here through that window's
    // closing event, so a window that could not be made must not count as an offer.
    return customWindowPresent();
}

void Screen_LevelSurvival::Leave() {
    if (m_params.level) Screen_Map::ShowOfferWindow();
    Screen_Lobby::Leave();
}

void Screen_LevelSurvival::OpenPicturePostScreen() const {
    const Widget_Post_SurvivalResults::Params page{m_params.level, m_params.levelStates};
    // m_params goes along as the return parameter, so the lobby that opens afterwards gets the
    // same level and level states.
    FireEvent({"screen_picturePost", PicturePostParams{.message = _ResultsPostText,
                                                       .widgets = PicturePostParams::Pages(_ResultsPostWidgets, page),
                                                       .returnScreen = THIS_SCREEN,
                                                       .returnScreenParams = m_params}});
}
