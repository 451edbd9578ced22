/*
 * Declares one screen whose methods fall into two main groups, the ranking and the tournament,
 * sharing the tab layers and the list of tab widgets. The public fields hold authored layout, the
 * private ones the running state. ShowTab comes first in a change of tab: it rebuilds the layers,
 * then ShowRank or ShowEvents fills them and sets the members that the updates read. A join in
 * progress is marked by its request alone, on which paying() and the Back button depend.
 */
#pragma once

#include <array>
#include <optional>

#include "account/money.h"
#include "menu/progress/ability_icons.h"
#include "menu/screen_params.h"
#include "menu/showroom/player_scene_loader.h"
#include "menu/social/screen_with_portrait.h"
#include "menu/social/widget_ranks.h"
#include "menu/social/widget_tournament_reward.h"
#include "menu/widgets/widget_timer_button.h"

/// The friends' side of the game, in three tabs: the ranking, with the chosen friend's gear on the model; the current
/// tournament, which is joined here; and a page on playing against each other.
class Screen_Social : public Screen_WithPortrait {
public:
    using Tab = SocialTab;
    using Params = SocialParams;
    using Button = ui::TextButton::InspectorParams2;
    using Images = std::vector<ui::Image::InspectorParams2>;
    using Texts = std::vector<ui::StaticText::InspectorParams>;

    // Layout for the states of the tournament tab: none at all, open to join, joined, and being
    // judged or awaiting its start. ShowEvents draws the shared parts and then those of one state.
    struct Events {
        Button _ButtonJoinCash;
        Button _ButtonJoinCoins;
        Button _ButtonRatings;
        ui::MoneyControl::InspectorParams _JoinCashCost;
        ui::MoneyControl::InspectorParams _JoinCoinsCost;
        // Shown to a VIP in place of the coins button and both prices.
        ui::Image::InspectorParams2 _VIPImage;
        engine::Ref<Widget_TimerButton> _TourtamentTimerButtonWidget;
        ui::InspectorPos _TourtamentTimerButtonPos;
        engine::Ref<Widget_TournamentReward> _TournamentRewardWidget;
        // One spot for each prize card; prizes beyond the spots aren't shown.
        std::vector<ui::InspectorPos> _TournamentRewardsPos;
        ui::StaticText::InspectorParams _PlaceText;
        ui::StaticText::InspectorParams _PlaceNumber;
        Images _PlaceImages;
        Images _NoTournamentImages;
        Texts _NoTournamentTexts;
        /// In place of `_NoTournamentTexts` where no tournament can come: they promise none.
        Texts _NotSetUpTexts;
        Images _JudgingImages;
        Texts _JudgingTexts;
        // Serves both countdowns, to the results and to the start.
        ui::TimeControl::InspectorParams _JudgingTimer;
        std::vector<UI_ImageGroup> _ImageGroups;
        Texts _Texts;
        AUTHORED_FIELDS(_ButtonJoinCash, _ButtonJoinCoins, _ButtonRatings, _JoinCashCost, _JoinCoinsCost, _VIPImage,
                        _TourtamentTimerButtonWidget, _TourtamentTimerButtonPos, _TournamentRewardWidget,
                        _TournamentRewardsPos, _PlaceText, _PlaceNumber, _PlaceImages, _NoTournamentImages,
                        _NoTournamentTexts, _NotSetUpTexts, _JudgingImages, _JudgingTexts, _JudgingTimer, _ImageGroups,
                        _Texts)
    };

    Button _ButtonShop;
    Button _ButtonProgress;
    Button _ButtonMap;
    Button _ButtonInviteFriends;
    ui::Tab::InspectorParams _TabRank;
    ui::Tab::InspectorParams _TabEvents;
    ui::Tab::InspectorParams _TabPvP;
    ui::InspectorRect _WeaponAbilityIconPos;
    ui::InspectorRect _SuitAbilityIconPos;
    ui::InspectorRect _ItemAbilityIconPos;
    ui::InspectorRect _RankIconPos;
    ui::InspectorPos _PlayerPos;
    ui::InspectorRect _PlayerRotationRect;
    engine::Ref<Widget_Ranks> _RanksWidget;
    ui::InspectorPos _RanksPos;
    std::vector<UI_ImageGroup> _ImageGroupsRank;
    Texts _TextsRank;
    Events _EventsTab;
    std::vector<UI_ImageGroup> _ImageGroupsPvP;
    Texts _TextsPvP;
    AUTHORED_FIELDS_AFTER(Screen_WithPortrait, _ButtonShop, _ButtonProgress, _ButtonMap, _ButtonInviteFriends, _TabRank,
                          _TabEvents, _TabPvP, _WeaponAbilityIconPos, _SuitAbilityIconPos, _ItemAbilityIconPos,
                          _RankIconPos, _PlayerPos, _PlayerRotationRect, _RanksWidget, _RanksPos, _ImageGroupsRank,
                          _TextsRank, _EventsTab, _ImageGroupsPvP, _TextsPvP)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool OnBackButton() override;
    /// From a join asked for, whose fee is taken on the server's yes, to the run that it pays for.
    bool paying() const override { return m_joinTournamentRequest != nullptr; }

    Tab currentTab() const { return m_currentTab; }

private:
    static constexpr const char* LOGIN = "loginIntoFacebook_socialScreen";
    static constexpr const char* JOIN = "joinTournament_socialScreen";  ///< Carries whether to pay in coins.
    static constexpr const char* RATINGS = "ratings_socialScreen";

    // What is placed through it belongs to the tab's layer and goes when RecreateTabLayer replaces
    // that layer.
    ui::RectHelper page() const { return On(m_tabLayer); }
    /// Builds it anew, even if it is the current one.
    void ShowTab(Tab tab);
    // False if either layer could not be made; the old ones are gone by then.
    bool RecreateTabLayer();
    void Recreate();

    void ShowRank();
    void UpdatePlayer();
    void SelectPlayer(int row);
    void ResetPlayer(const ks::Opponents::Opponent& opponent);
    void CollectFriendReward(const ui::Param& param);

    void ShowEvents();
    void CreatePrizes();
    void CreateJoinButtons() const;
    void CreateOwnPlace() const;
    void CreateJudging();
    void UpdateEvents();
    void JoinTournament(bool forCoins);
    // Called on each update while a request is held; ends it on success, error or timeout.
    void FollowJoin();
    void EndJoin();
    void EnterTournament();

    std::array<engine::Ref<ui::Tab>, 3> m_tabs;
    // None until Init shows the first tab.
    Tab m_currentTab = Tab::None;
    engine::Ref<ui::Layer> m_tabLayer;
    engine::Ref<ui::Layer> m_tabLayer2;  ///< Scrolls and fades.
    // Updated with the screen and destroyed at the next rebuild; the ranking widget is here as
    // well as in m_ranks.
    std::vector<engine::Ref<Widget>> m_tabWidgets;

    engine::Ref<Widget_Ranks> m_ranks;
    AbilityIcons m_abilityIcons;
    engine::Ref<ui::Image> m_rankIcon;
    ui::PlayerSceneLoader m_player;
    bool m_setPlayer = false;  ///< The player's own row is still to be selected.

    // Taken anew each time the events tab is built, and null before that or when there is no
    // tournament.
    std::shared_ptr<ks::Tournament> m_tournament;
    // As it was when the tab was built; a difference from alive() makes UpdateEvents rebuild.
    bool m_tournamentAlive = false;
    engine::Ref<ui::TimeControl> m_judgingTimer;
    // Held from sending until EndJoin; while it is set, a second join is refused.
    ks::GameServer_Azure::RequestPtr m_joinTournamentRequest;
    std::optional<ks::Money> m_joinCost;  ///< None for a VIP.
};
