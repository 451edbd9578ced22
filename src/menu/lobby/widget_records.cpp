/*
 * Gathers scores into `PlayerScore` entries and draws them as a table that opens on the player's
 * own row. The survival table merges friends with the player, sorts and cuts the list, while the
 * tournament table keeps the order it is given. Both then look up the player's row with
 * `FindOwnRow` and pass it to `CreateRows` as the focus.
 */
#include "menu/lobby/widget_records.h"

#include <algorithm>

#include "account/scores.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "online/friends/opponents.h"
#include "online/tournaments/tournament.h"

namespace {

using Goals = ks::LevelProgressHelper;
using PlayerScore = Widget_Records::PlayerScore;

// Rows with index 0 to 2 are seen without scrolling, so a focus there leaves the table at its top.
constexpr int ROWS_ALWAYS_IN_VIEW = 3;

std::vector<PlayerScore> FriendScores(const std::string& levelID) {
    std::vector<PlayerScore> scores;
    if (ks::Facebook::hasFriendList()) {
        for (const auto& [id, player] : ks::Facebook::friends())
            scores.push_back({player->name(), player->picture(), App::opponents().GetLevelScore(id, levelID)});
    } else {
        // Without a friend list the known opponents stand in, and they come without pictures.
        for (const auto& [id, opponent] : App::opponents().opponents())
            scores.push_back({opponent->name(), nullptr, opponent->GetLevelScore(levelID)});
    }
    // A friend with no score on this level would otherwise take up a row.
    std::erase_if(scores, [](const PlayerScore& entry) { return entry.score < 1; });
    return scores;
}

/// What stands for the player beside the friends: the best score, and the last run's if it is another.
std::vector<int> BestAndLast(const std::string& levelID, int runValue) {
    std::vector<int> values;
    const int best = App::scores().GetLevelScore(levelID);
    if (best >= 1) values.push_back(best);
    // With a best of 40, a run of 25 gives {40, 25} and a run of 40 gives {40}. A `runValue` of -1
    // means no run and adds nothing.
    if (runValue >= 0 && runValue != best) values.push_back(runValue);
    return values;
}

// The `true` marks the entry as the player's, which is what `FindOwnRow` searches for.
PlayerScore OwnScore(int score) {
    if (const ks::Facebook::PlayerPtr me = ks::Facebook::player()) return {me->name(), me->picture(), score, true};
    return {App::scores().playerName(), nullptr, score, true};
}

/// A `score` of -1 stands for any.
int FindOwnRow(const std::vector<PlayerScore>& scores, int score = -1) {
    // When nothing matches, the result is the size of the list, which `CreateRows` takes as no
    // focus.
    const auto row = std::ranges::find_if(
        scores, [score](const PlayerScore& entry) { return entry.thePlayer && (score == -1 || entry.score == score); });
    return static_cast<int>(row - scores.begin());
}

}  // namespace

void Widget_Records::CreateRows(std::span<const PlayerScore> scores, int focus, bool highlight) {
    const int count = static_cast<int>(scores.size());
    for (int index = 0; index < count; ++index) {
        const ui::RectHelper row = Row(index);
        const PlayerScore& entry = scores[index];
        row.CreateImages(_RowImages);
        row.CreateText(std::to_string(index + 1), _FirstRowPlaceNumber);
        row.CreateText(entry.playerName.GetName(_MaxPlayerNameLength), _FirstRowPlayerName);
        row.CreateNumber(entry.score, _FirstRowPlayerValue);
        if (entry.playerPicture) row.CreateImage(entry.playerPicture, _FirstRowPicture);
    }

    const bool focused = focus < count;
    if (focused && highlight) {
        m_highlightedRow = focus;
        Row(focus).CreateImage(_RecordHighlight);
    }
    // A focus of 2 keeps the table at row 0; a focus of 5 scrolls to row 5.
    EnableScrolling(count, focused && focus >= ROWS_ALWAYS_IN_VIEW ? focus : 0);
}

void Widget_RecordsSurvivalFB::Init(const ks::AccountRecords::LevelState* levelState, const ks::LevelStates* run,
                                    const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (!levelState || !InitTable(pos, parent, layer, _FirstRowPicture) || !levelState->level()) return;
    const std::string& levelID = levelState->level()->_LevelID;
    // The -1 serves twice: `BestAndLast` skips it, and `FindOwnRow` takes it as any score, which
    // after sorting finds the player's best.
    const int runValue = run ? Goals::GetSurvivalValue(Goals::GetProgress(levelState->level()), run) : -1;

    std::vector<PlayerScore> scores = FriendScores(levelID);
    const bool withFriends = !scores.empty();
    for (const int score : withFriends ? BestAndLast(levelID, runValue) : App::scores().GetLevelScores(levelID))
        scores.push_back(OwnScore(score));
    // Being stable, the sort keeps friends ahead of the player on equal scores, since they were
    // added first.
    std::ranges::stable_sort(scores, std::greater(), &PlayerScore::score);
    // The cut can remove the player's row; the search below then finds none and nothing is
    // highlighted.
    if (std::ssize(scores) > MAX_ROWS) scores.resize(MAX_ROWS);
    // With neither friends nor a run, all rows are the player's own and none deserves a highlight.
    CreateRows(scores, FindOwnRow(scores, runValue), withFriends || run);
}

void Widget_RecordsTournament::Init(const ks::Tournament& tournament, const ui::InspectorPos& pos,
                                    const ui::Rect& parent, ui::Layer* layer) {
    if (!InitTable(pos, parent, layer, _FirstRowPicture)) return;
    std::vector<PlayerScore> scores;
    for (const auto& player : tournament.GetSortedPlayers())
        scores.push_back({player->name(), player->picture(), player->score(), player->me()});
    CreateRows(scores, FindOwnRow(scores), true);
}
