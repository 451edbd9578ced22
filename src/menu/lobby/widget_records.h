#pragma once

#include <span>

#include "account/profile/records.h"
#include "menu/social/widget_table.h"
#include "online/friends/player_name.h"

namespace ks {
class LevelStates;
class Tournament;
}  // namespace ks

/// A table of scores that opens on the player's row.
class Widget_Records : public Widget_Table {
public:
    struct PlayerScore {
        ks::PlayerName playerName;
        engine::Texture* playerPicture = nullptr;
        int score = 0;
        bool thePlayer = false;
    };

    ui::StaticText::InspectorParams _FirstRowPlaceNumber;
    ui::InspectorRect _FirstRowPicture;
    ui::StaticText::InspectorParams _FirstRowPlayerName;
    ui::Number::InspectorParams _FirstRowPlayerValue;
    ui::Image::InspectorParams2 _RecordHighlight;
    AUTHORED_FIELDS_AFTER(Widget_Table, _FirstRowPlaceNumber, _FirstRowPicture, _FirstRowPlayerName,
                          _FirstRowPlayerValue, _RecordHighlight)

    /// -1 when there is none.
    int highlightedRow() const { return m_highlightedRow; }

protected:
    /// `focus` is the row to bring into view; one past the last stands for none.
    void CreateRows(std::span<const PlayerScore> scores, int focus, bool highlight);

private:
    int m_highlightedRow = -1;
};

/// The best scores of the player and the friends on one survival level; without friends, all that the player has kept.
class Widget_RecordsSurvivalFB : public Widget_Records {
public:
    /// `run` is the one just played, or null.
    void Init(const ks::AccountRecords::LevelState* levelState, const ks::LevelStates* run, const ui::InspectorPos& pos,
              const ui::Rect& parent, ui::Layer* layer);
};

/// Everyone in a tournament.
class Widget_RecordsTournament : public Widget_Records {
public:
    void Init(const ks::Tournament& tournament, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};
