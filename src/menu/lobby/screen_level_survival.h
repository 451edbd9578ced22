/*
 * Extends the shared lobby with survival controls and overrides its hooks for the video offer and
 * for leaving. The underscore fields are authored templates, positions and text, from which Init
 * and the sharing step build what is shown.
 */
#pragma once

#include "menu/cards/reward_cards.h"
#include "menu/lobby/screen_lobby.h"
#include "menu/lobby/widget_records.h"
#include "menu/post/post_pages.h"
#include "menu/screen_params.h"

/// The lobby of a survival level: the level beside the friends' records on it.
class Screen_LevelSurvival : public Screen_Lobby {
public:
    using Params = LevelSurvivalParams;

    ui::TextButton::InspectorParams2 _ButtonInviteFriends;
    engine::Ref<Widget_RewardButton> _ShareButton;
    ui::InspectorPos _ShareButtonPos;
    engine::Ref<Widget_LevelPicture> _LevelPicture;
    ui::InspectorPos _LevelPicturePos;
    engine::Ref<Widget_RecordsSurvivalFB> _RecordsFBWidget;
    std::vector<engine::Ref<Widget_Post_SurvivalResults>> _ResultsPostWidgets;
    std::string _ResultsPostText;
    AUTHORED_FIELDS_AFTER(Screen_Lobby, _ButtonInviteFriends, _ShareButton, _ShareButtonPos, _LevelPicture,
                          _LevelPicturePos, _RecordsFBWidget, _ResultsPostWidgets, _ResultsPostText)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;

private:
    bool OfferVideo() override;
    void Leave() override;
    void OpenPicturePostScreen() const;

    // Set by Init and read again on leaving and sharing. Its level may be null, which Init and
    // Leave check for.
    Params m_params;
};
