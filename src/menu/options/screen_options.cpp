/*
 * Shows the options on three tabs and applies what the player changes there. ShowTab rebuilds a
 * separate layer for the chosen page, while the home, statistics and credits buttons stay on the
 * screen's own layer. OnEvent tries the tab names first, then the three handlers in turn, and
 * leaves the rest to the base screen. The follow reward runs beside this as a state kept by
 * RewardManager: the button sets WaitAction, a return turns it into ActionDone, and ManualUpdate
 * pays it and sets Given.
 */
#include "menu/options/screen_options.h"

#include "account/account.h"
#include "account/rewards/reward_manager.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "core/url.h"
#include "menu/screen_params.h"
#include "menu/widgets/widget_badge.h"
#include "online/ads/ad_manager.h"
#include "online/social/facebook.h"

namespace {

using bmor::ads::AdManager;
using bmor::ads::AdPlace;
using ks::RewardManager;
using ks::Sound;
using RewardState = RewardManager::RewardState;

/// Coming back, to the application or to this screen, is all the proof of following that there is.
void NoteReturnFromFollowing() {
    // Only WaitAction moves on, so opening the screen without having pressed the follow button, or
    // after the reward was given, changes nothing.
    if (RewardManager::followTwitterState() == RewardState::WaitAction)
        RewardManager::setFollowTwitterState(RewardState::ActionDone);
}

// Edits a copy and hands it back whole, then saves, so the callback needs to touch only the fields
// it changes.
void ChangeSettings(const std::function<void(ks::Account::Settings&)>& change) {
    ks::Account::Settings settings = App::account().settings();
    change(settings);
    App::account().setSettings(std::move(settings));
    App::account().SaveSettings();
}

// T is deduced from the setter: one that takes a bool reads a bool from the event. An event whose
// parameter does not hold a T is ignored, and nothing is saved.
template <class T>
void ApplyAndSave(const ui::Event& e, void (*set)(T)) {
    const T* value = e.param().As<T>();
    if (!value) return;
    set(*value);
    App::account().SaveSettings();
}

// Progress lives in two places: the account, and the map's level entries in the settings. Each is
// cleared and saved by its own call.
void ResetProgress() {
    App::account().ResetProgress();
    App::account().Save();
    ChangeSettings([](ks::Account::Settings& settings) { settings.map.levels.clear(); });
}

}  // namespace

void Screen_Options::Init(ui::LayerManager& layers, const ui::Param& param) {
    AdManager::LoadMoreApp(AdPlace::Options);
    Screen::Init(layers, param);
    if (!CreateLayer("options_screen")) return;
    CreateDecor();
    // The order must match the Page enum, because ShowTab turns an index into a Page: 0 is Social,
    // 1 Game, 2 Sound.
    m_tabs = {CreateTab(_TabSocial, "social_tab"), CreateTab(_TabGame, "game_tab"), CreateTab(_TabSound, "sound_tab")};
    CreateButton(_ButtonHome, "screen_main");
    CreateButton(_ButtonStats, "screen_statistics");
    CreateButton(_ButtonCredits, "screen_credits");
    // Without parameters the default Params applies, which opens the social tab.
    ShowTab(param.ValueOr(Params()).tab == Params::Tab::Game ? Page::Game : Page::Social);
    // Covers a return that rebuilds this screen; OnApplicationPause covers a return to the
    // application while it is open.
    NoteReturnFromFollowing();
}

void Screen_Options::OnEvent(const ui::Event& e) {
    if (e.name() == "social_tab") return ShowTab(Page::Social);
    if (e.name() == "game_tab") return ShowTab(Page::Game);
    if (e.name() == "sound_tab") return ShowTab(Page::Sound);
    // The chain stops at the first handler that answers true. Names none of them knows, such as
    // those of the home and statistics buttons, reach the base screen.
    if (!OnSocialEvent(e) && !OnGameEvent(e) && !OnSoundEvent(e)) Screen::OnEvent(e);
}

void Screen_Options::ManualUpdate() {
    Screen::ManualUpdate();
    // The event named here is the one OnSocialEvent answers by asking for this screen again on the
    // social tab.
    ProcessFacebookLogin("facebookLogged_optionsScreen");
    PayFollowRewardIfDue();
    CheckAndShowBreakingScreenAndWindows();
}

bool Screen_Options::OnBackButton() {
    if (layer()) FireEvent("screen_main");
    return layer();
}

void Screen_Options::OnApplicationPause(bool paused) {
    if (!paused) NoteReturnFromFollowing();
}

// The selected marks change first, then the old page's layer is destroyed with its controls before
// the new one is filled.
void Screen_Options::ShowTab(Page page) {
    // The exchange stores the new page and compares it with the old one in one step. Choosing the
    // open tab therefore does nothing, and a caller that wants it rebuilt must set m_currentTab to
    // None beforehand.
    if (std::exchange(m_currentTab, page) == page) return;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) m_tabs[i]->SetSelected(static_cast<Page>(i) == page);
    DestroyLayer(m_tabLayer);
    m_tabLayer = CreateLayer("options_screen_tab", ui::RenderLayer::Layer1);
    if (!m_tabLayer) return;
    if (page == Page::Social) FillSocialTab(On(m_tabLayer));
    if (page == Page::Game) FillGameTab(On(m_tabLayer));
    if (page == Page::Sound) FillSoundTab(On(m_tabLayer));
}

void Screen_Options::FillSocialTab(const ui::RectHelper& page) const {
    page.CreateImageGroups(_ImageGroupsSocial);
    // They say what a login brings, which nothing can bring without a network.
    if (ks::Facebook::setUp()) page.CreateTexts(_TextsSocial);
    // Three outcomes: a login button if login is offered, the player's picture and name if
    // connected, and neither if there is no player to show.
    if (ks::Facebook::loginOffered()) {
        page.CreateButton(_ButtonLoginFacebook, "facebookLogin_optionsScreen");
    } else if (const ks::Facebook::PlayerPtr me = ks::Facebook::connected() ? ks::Facebook::player() : nullptr) {
        // The picture may be absent; the name is shown all the same.
        if (me->picture()) page.CreateImage(me->picture(), _PlayerPicture);
        page.CreateText(me->name().GetName(_MaxPlayerNameLength), _PlayerName);
    }
    page.CreateButton(_ButtonInviteFriends, "inviteFriends_optionsScreen");
    page.CreateButton(_ButtonShareAndroid, "share_optionsScreen");
    page.CreateButton(_ButtonFollowUsFacebook, "facebookFollowUs_optionsScreen");
    page.CreateButton(_ButtonFollowUsTwitter, "twitterFollowUs_optionsScreen");
    // A mark stays through the waiting and done states and goes only when the reward is Given. It
    // is decided while the tab is built, so a later change shows at the next rebuild.
    if (RewardManager::inviteState() != RewardState::Given) page.CreateImage(_RewardInvite);
    if (RewardManager::shareState() != RewardState::Given) page.CreateImage(_RewardShare);
    if (RewardManager::followTwitterState() != RewardState::Given) page.CreateImage(_RewardFollow);
}

void Screen_Options::FillGameTab(const ui::RectHelper& page) const {
    page.CreateImageGroups(_ImageGroupsGame);
    page.CreateTexts(_TextsGame);
    page.CreateButton(_ButtonIntro, "run_intro");
    page.CreateButton(_ButtonTutorial, "run_tutorial");
    page.CreateButton(_ButtonResetProgress, "resetProgress_optionsScreen");
    page.CreateButton(_ButtonPrivacy, "privacy_optionsScreen");
    page.CreateButton(_ButtonSupport, "support_optionsScreen");
    page.CreateCheckBox(_SwipeToTurn, "swipeToTurn_optionsScreen")->SetChecked(App::account().settings().swipeToTurn);
    // What follows concerns only the other games, so a new control for this tab belongs above this
    // line.
    if (!AdManager::moreAppsAvailable()) return;

    page.CreateButton(_ButtonMoreGames, "moreGames_optionsScreen");
    const int badges = AdManager::GetMoreAppBadges(AdPlace::Options);
    // With 3 badges the widget is shown; with 0 it needs the ad manager's consent. Without an
    // authored widget there is none in either case.
    if (_MoreGamesWidget && (badges > 0 || AdManager::MoreAppAvailableWhenZero(AdPlace::Options))) {
        InstantiateGui(_MoreGamesWidget)->Init(badges, _MoreGamesPos, page.rect(), page.layer());
    }
}

// The controls take their values from Sound when the tab is built, and OnSoundEvent writes changes
// back there.
void Screen_Options::FillSoundTab(const ui::RectHelper& page) const {
    page.CreateImageGroups(_ImageGroupsSound);
    page.CreateTexts(_TextsSound);
    page.CreateSlider(_SoundVolume, "set_sound_volume")->SetValue(Sound::soundVolume());
    page.CreateSlider(_MusicVolume, "set_music_volume")->SetValue(Sound::musicVolume());
    page.CreateCheckBox(_SoundCheckbox, "switch_sound")->SetChecked(Sound::soundEnabled());
    page.CreateCheckBox(_MusicCheckbox, "switch_music")->SetChecked(Sound::musicEnabled());
}

bool Screen_Options::OnSocialEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "facebookLogin_optionsScreen") {
        CreateWaitWindow();
        m_facebookStatus = ks::Facebook::Login();
    } else if (name == "facebookLogged_optionsScreen") {
        FireEvent({"screen_options", Params{Params::Tab::Social}});
    } else if (name == "inviteFriends_optionsScreen") {
        // The name passed here must match the next branch letter for letter, or closing the window
        // would go unanswered.
        CreateInviteFriendsWindow("closeIntiveFriendWindow_optionsScreen");
    } else if (name == "closeIntiveFriendWindow_optionsScreen") {
        DestroyCustomWindow();
        FireEvent("screen_options");
    } else if (name == "share_optionsScreen") {
        Share();
    } else if (name == "facebookFollowUs_optionsScreen") {
        OpenBrashmoorFacebookPage();
    } else if (name == "twitterFollowUs_optionsScreen") {
        // Set before the page opens, so that coming back finds WaitAction already in place.
        RewardManager::setFollowTwitterState(RewardState::WaitAction);
        bmor::Url::Open(ks::Constants::brashmoor_TwitterUrl());
    } else {
        return false;
    }
    return true;
}

bool Screen_Options::OnGameEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "swipeToTurn_optionsScreen") {
        // The lambda keeps a pointer into the event, which holds because ChangeSettings calls it
        // before returning.
        if (const bool* on = e.param().As<bool>()) ChangeSettings([on](auto& settings) { settings.swipeToTurn = *on; });
    } else if (name == "resetProgress_optionsScreen") {
        // Nothing is reset yet. The first name is the event of a yes, the second that of a no, and
        // both end by destroying the dialog.
        CreateYesNoDialog("Do you really want", "to reset game progress?", "doResetProgress_optionsScreen",
                          "destroyDialog_optionsScreen");
    } else if (name == "doResetProgress_optionsScreen") {
        ResetProgress();
        DestroyDialog();
    } else if (name == "destroyDialog_optionsScreen") {
        DestroyDialog();
    } else if (name == "run_intro") {
        App::StartIntro(true);
    } else if (name == "run_tutorial") {
        App::StartTutorial(true);
    } else if (name == "privacy_optionsScreen") {
        bmor::Url::Open(ks::Constants::privacyUrl());
    } else if (name == "support_optionsScreen") {
        bmor::Url::Open(ks::Constants::supportUrl());
    } else if (name == "moreGames_optionsScreen") {
        AdManager::ShowMoreApp(AdPlace::Options);
        m_currentTab = Page::None;  // so that the badge is built anew
        ShowTab(Page::Game);
    } else {
        return false;
    }
    return true;
}

bool Screen_Options::OnSoundEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "switch_sound") {
        // Passing the setter alone is enough: its parameter type tells ApplyAndSave what to read
        // from the event.
        ApplyAndSave(e, Sound::setSoundEnabled);
    } else if (name == "switch_music") {
        ApplyAndSave(e, Sound::setMusicEnabled);
    } else if (name == "set_sound_volume") {
        ApplyAndSave(e, Sound::setSoundVolume);
    } else if (name == "set_music_volume") {
        ApplyAndSave(e, Sound::setMusicVolume);
    } else {
        return false;
    }
    return true;
}

// Hands the authored text and pages to the picture post screen, along with the name of this screen
// to return to.
void Screen_Options::Share() {
    FireEvent({"screen_picturePost", PicturePostParams{.message = _GamePostText,
                                                       .widgets = PicturePostParams::Pages(_GamePostWidgets),
                                                       .returnScreen = "screen_options"}});
}

void Screen_Options::PayFollowRewardIfDue() {
    // The reward waits while a window or dialog is open, so its own dialog does not land on top of
    // another. The state stays ActionDone meanwhile, and a later update pays it.
    if (customWindowPresent() || dialogPresent() || RewardManager::followTwitterState() != RewardState::ActionDone)
        return;
    RewardManager::setFollowTwitterState(RewardState::Given);
    // The state is read back, so the dialog appears only if the change took effect. Once Given,
    // later updates stop at the check above.
    if (RewardManager::followTwitterState() == RewardState::Given) CreateRewardCashDialog("screen_options");
}
