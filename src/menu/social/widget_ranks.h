#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/social/widget_table.h"
#include "online/friends/opponents.h"

/// The player among the friends: by rank, then by the places held on the levels, then by the cups those earn.
/// Building it records the order shown, against which the next one draws its arrows.
class Widget_Ranks : public Widget_Table {
public:
    static constexpr const char* SELECT_PLAYER = "selectPlayer_ranksWidget";    ///< Carries the row.
    static constexpr const char* COLLECT_REWARD = "collectReward_ranksWidget";  ///< Carries a `RewardCollect`.
    static constexpr int PODIUM = 3;

    using Opponent = ks::Opponents::Opponent;
    using Counters = std::array<int, PODIUM>;  ///< Best first.
    using CounterImages = std::array<ui::Image::InspectorParams2, PODIUM>;
    using CounterTexts = std::array<ui::StaticText::InspectorParams, PODIUM>;

    struct Player {
        std::string playerID;
        std::shared_ptr<Opponent> data;
        Counters places{};
        Counters cups{};
        engine::Ref<ui::Image> mark;
        engine::Ref<ui::Image> reward;
        engine::Ref<ui::TextButton> rewardButton;
    };

    struct RewardCollect {
        std::string id;
    };

    ui::StaticText::InspectorParams _PlaceNumber;
    ui::InspectorRect _PlayerPicture;
    ui::Image::InspectorParams2 _PlayerPictureBack;
    ui::StaticText::InspectorParams _PlayerName;
    ui::FontStyle _MeNameFontStyle = ui::FontStyle::Default;
    ui::StaticText::InspectorParams _PlayerRank;
    CounterImages _Place;
    CounterImages _PlaceZero;
    CounterTexts _PlaceCount;
    CounterImages _Cup;
    CounterImages _CupZero;
    CounterTexts _CupCount;
    ui::Image::InspectorParams2 _Highlight;
    ui::TextButton::InspectorParams2 _PlayerSelectArea;
    ui::TextButton::InspectorParams2 _ButtonCollectReward;
    ui::Image::InspectorParams2 _Reward;
    ui::StaticText::InspectorParams _RewardPromptText;
    ui::Image::InspectorParams2 _RewardPrompt;
    ui::Image::InspectorParams2 _ArrowUp;
    ui::Image::InspectorParams2 _ArrowDown;
    ui::Image::InspectorParams2 _Mark;  ///< On a friend whose equipment has changed.
    AUTHORED_FIELDS_AFTER(Widget_Table, _PlaceNumber, _PlayerPicture, _PlayerPictureBack, _PlayerName, _MeNameFontStyle,
                          _PlayerRank, _Place, _PlaceZero, _PlaceCount, _Cup, _CupZero, _CupCount, _Highlight,
                          _PlayerSelectArea, _ButtonCollectReward, _Reward, _RewardPromptText, _RewardPrompt, _ArrowUp,
                          _ArrowDown, _Mark)

    /// Best first.
    static std::vector<Player> GetPlayers();
    /// How many rows have moved and how many friends have new equipment, for a badge.
    static int GetChangesCount();

    void Init(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);

    int meIndex() const { return m_meIndex; }
    /// Null outside the list.
    const Opponent* GetPlayerData(int row) const;
    /// Also takes that friend's equipment as seen. A negative row hides the highlight.
    void HightlightLine(int row);
    /// True once for each friend; the caller pays.
    bool CollectReward(const ui::Param& param);

private:
    void CreateRow(int index);
    void CreateIdentity(const ui::RectHelper& row, int index, bool me) const;

    std::vector<Player> m_players;
    int m_meIndex = 0;
    engine::Ref<ui::Image> m_highlight;
};
