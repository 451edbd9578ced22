/*
 * Declares the options screen: its authored controls grouped by tab, and the little state it needs
 * to switch between them. A single layer holds the open tab's controls and is replaced at each
 * switch, so the controls of the other tabs do not exist meanwhile. Each tab has one method that
 * fills it and one that answers its events.
 */
#pragma once

#include <array>

#include "menu/post/post_pages.h"
#include "ui/screen.h"

class Widget_Badge;

/// The options, on three tabs: the social network and the one-time social rewards, the game, and the sound.
class Screen_Options : public ui::Screen {
public:
    // What a caller may ask for on opening. The sound tab is not among the choices and is reached
    // only by its button.
    struct Params {
        enum class Tab { Social, Game };
        Tab tab = Tab::Social;
    };

    using Button = ui::TextButton::InspectorParams2;
    using Texts = std::vector<ui::StaticText::InspectorParams>;

    ui::Tab::InspectorParams _TabSocial;
    ui::Tab::InspectorParams _TabGame;
    ui::Tab::InspectorParams _TabSound;
    Button _ButtonHome;
    Button _ButtonStats;
    Button _ButtonCredits;

    std::vector<UI_ImageGroup> _ImageGroupsSocial;
    Texts _TextsSocial;
    Button _ButtonLoginFacebook;
    ui::InspectorRect _PlayerPicture;
    ui::StaticText::InspectorParams _PlayerName;
    // Passed to GetName as the limit for the shown name.
    int _MaxPlayerNameLength = 0;
    Button _ButtonInviteFriends;
    Button _ButtonShareAndroid;
    Button _ButtonFollowUsFacebook;
    Button _ButtonFollowUsTwitter;
    // Marks beside the actions whose reward has not been paid.
    ui::Image::InspectorParams2 _RewardInvite;
    ui::Image::InspectorParams2 _RewardShare;
    ui::Image::InspectorParams2 _RewardFollow;
    // The pages and text that Share hands to the picture post screen; they are not drawn on this
    // one.
    std::vector<engine::Ref<Widget_Post_Image>> _GamePostWidgets;
    std::string _GamePostText;

    std::vector<UI_ImageGroup> _ImageGroupsGame;
    Texts _TextsGame;
    Button _ButtonIntro;
    Button _ButtonTutorial;
    Button _ButtonResetProgress;
    Button _ButtonPrivacy;
    Button _ButtonSupport;
    ui::CheckBox::InspectorParams _SwipeToTurn;
    // Created only when the ad manager has other games to show.
    Button _ButtonMoreGames;
    // May be left null, and then the button simply carries no badge.
    engine::Ref<Widget_Badge> _MoreGamesWidget;
    ui::InspectorPos _MoreGamesPos;

    std::vector<UI_ImageGroup> _ImageGroupsSound;
    Texts _TextsSound;
    ui::Slider::InspectorParams _SoundVolume;
    ui::Slider::InspectorParams _MusicVolume;
    ui::CheckBox::InspectorParams _SoundCheckbox;
    ui::CheckBox::InspectorParams _MusicCheckbox;

    // Names the authored fields above in the order of their declaration.
    AUTHORED_FIELDS_AFTER(ui::Screen, _TabSocial, _TabGame, _TabSound, _ButtonHome, _ButtonStats, _ButtonCredits,
                          _ImageGroupsSocial, _TextsSocial, _ButtonLoginFacebook, _PlayerPicture, _PlayerName,
                          _MaxPlayerNameLength, _ButtonInviteFriends, _ButtonShareAndroid, _ButtonFollowUsFacebook,
                          _ButtonFollowUsTwitter, _RewardInvite, _RewardShare, _RewardFollow, _GamePostWidgets,
                          _GamePostText, _ImageGroupsGame, _TextsGame, _ButtonIntro, _ButtonTutorial,
                          _ButtonResetProgress, _ButtonPrivacy, _ButtonSupport, _SwipeToTurn, _ButtonMoreGames,
                          _MoreGamesWidget, _MoreGamesPos, _ImageGroupsSound, _TextsSound, _SoundVolume, _MusicVolume,
                          _SoundCheckbox, _MusicCheckbox)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    bool OnBackButton() override;
    // Only the return matters here; going into the pause does nothing.
    void OnApplicationPause(bool paused) override;

private:
    // The first three values double as indexes into m_tabs, so their order is fixed. None stays
    // last because it has no tab.
    enum class Page { Social, Game, Sound, None };

    void ShowTab(Page page);
    void FillSocialTab(const ui::RectHelper& page) const;
    void FillGameTab(const ui::RectHelper& page) const;
    void FillSoundTab(const ui::RectHelper& page) const;

    // Each answers whether the event was one of its tab's.
    bool OnSocialEvent(const ui::Event& e);
    bool OnGameEvent(const ui::Event& e);
    // Static because it works only on the global sound and account settings, not on the screen.
    static bool OnSoundEvent(const ui::Event& e);

    void Share();
    // Called at each update; it does nothing unless the follow state is ActionDone.
    void PayFollowRewardIfDue();

    // Indexed by Page, in the order Social, Game, Sound.
    std::array<engine::Ref<ui::Tab>, 3> m_tabs;
    engine::Ref<ui::Layer> m_tabLayer;
    // Starts as None, which equals no tab, so the first ShowTab is sure to build its page.
    Page m_currentTab = Page::None;
};
