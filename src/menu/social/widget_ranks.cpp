/*
 * Ranks the player among the friends and draws the list. GetPlayers merges a fresh entry for the
 * player into a copy of the friends' map, counts places and cups from the level scores and sorts;
 * Init turns the result into rows. Friends' entries are shared with App::opponents(), so the
 * places that CreateRow writes into them are there for the Save that follows, while the player's
 * own go to the preferences. Rows and m_players use the same index, which the selection events
 * carry.
 */
#include "menu/social/widget_ranks.h"

#include <algorithm>
#include <tuple>

#include "account/account.h"
#include "account/scores.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "online/friends/own_player_data.h"
#include "online/social/facebook.h"

namespace {

using Goals = ks::LevelProgressHelper;
using Opponent = Widget_Ranks::Opponent;
using RankState = Opponent::RankState;
using Players = std::vector<Widget_Ranks::Player>;

constexpr const char* REWARD_COLLECTED = "rewardCollected";

// Points into the list of players, which must not grow or be sorted while these exist.
struct PlayerScore {
    Widget_Ranks::Player* player;
    int score;
};

ks::PlayerPreferences::Prefs Store() { return ks::PlayerPreferences::GetPrefs("rankWidget"); }

std::string OwnID() { return ks::Facebook::hasPlayer() ? ks::Facebook::player()->id() : "playerID"; }

// The entry is built anew at each call, so its last row and arrow come back from the preferences.
std::shared_ptr<Opponent> OwnEntry() {
    ks::GameServer_Azure::PlayerData data = ks::OwnPlayerData();
    data.levelScores = App::scores().GetTopScores();
    auto own = std::make_shared<Opponent>(App::scores().playerName(), ks::Facebook::player(), std::move(data));
    own->SetRankState(static_cast<RankState>(Store().GetInt("rankState")));
    own->SetRankPlace(Store().GetInt("rankPlace"));
    return own;
}

// Sorts the scores of each level and credits the first three: with 900, 700, 500 and 400, the
// fourth player gets nothing. On equal scores the stable sort leaves the players in their earlier
// order, and they take successive places.
void CountPlacesAndCups(Players& players) {
    ks::OrderedMap<std::string, std::vector<PlayerScore>> levels;
    for (Widget_Ranks::Player& player : players) {
        for (const auto& [levelID, score] : player.data->levelScores()) levels[levelID].push_back({&player, score});
    }
    for (auto& [levelID, scores] : levels) {
        std::ranges::stable_sort(scores, std::greater(), &PlayerScore::score);
        const ks::LevelProgress* goal = Goals::GetProgress(App::account().GetLevelByID(levelID));
        for (int place = 0; place < Widget_Ranks::PODIUM && place < std::ssize(scores); ++place) {
            const auto [player, score] = scores[place];
            ++player->places[place];
            // The counters run best first, against the cup numbers: cup 2 goes to slot 0 and cup 0
            // to slot 2. A negative number adds no cup, though the place still counts.
            if (const int cup = Goals::GetCupNumber(goal, score); cup >= 0)
                ++player->cups[Widget_Ranks::PODIUM - 1 - cup];
        }
    }
}

void MoveToRow(Opponent& opponent, int row) {
    const int before = opponent.rankPlace();
    // An unmoved row returns early and so keeps the arrow of its last move. From row 4 to row 2 is
    // Up, and a first appearance, held as -1, is Stay.
    if (before == row) return;
    opponent.SetRankState(before == -1 ? RankState::Stay : row > before ? RankState::Down : RankState::Up);
    opponent.SetRankPlace(row);
}

void CreateCounters(const ui::RectHelper& row, const Widget_Ranks::Counters& counts,
                    const Widget_Ranks::CounterImages& held, const Widget_Ranks::CounterImages& never,
                    const Widget_Ranks::CounterTexts& texts) {
    for (int i = 0; i < Widget_Ranks::PODIUM; ++i) {
        row.CreateImage(counts[i] > 0 ? held[i] : never[i]);
        if (counts[i] > 0) row.CreateText(std::to_string(counts[i]), texts[i]);
    }
}

}  // namespace

Players Widget_Ranks::GetPlayers() {
    ks::Opponents::Map everyone = App::opponents().opponents();
    everyone[OwnID()] = OwnEntry();

    Players players;
    for (const auto& [id, opponent] : everyone) players.push_back({.playerID = id, .data = opponent});
    CountPlacesAndCups(players);
    // Tuples compare from the left: at equal rank one first place beats any number of second
    // places, and cups decide only when all three place counts match.
    std::ranges::stable_sort(players, std::greater(), [](const Player& player) {
        return std::tuple(player.data->rank(), player.places, player.cups);
    });
    return players;
}

// Only compares: the recorded rows stay as they were, so asking doesn't use up the changes. A
// friend who has moved and has new equipment counts twice.
int Widget_Ranks::GetChangesCount() {
    int changes = 0;
    for (int row = 0; const Player& player : GetPlayers()) {
        const int before = player.data->rankPlace();
        if (before != -1 && before != row) ++changes;
        if (player.data->itemsChanged()) ++changes;
        ++row;
    }
    return changes;
}

void Widget_Ranks::Init(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (!InitTable(pos, parent, layer, _PlayerPicture)) return;
    // Needed before the rows, because CreateRow highlights the player's own.
    m_highlight = Row(0).CreateImage(_Highlight);
    m_highlight->setVisible(false);
    m_players = GetPlayers();

    const int rows = std::min(static_cast<int>(m_players.size()), MAX_ROWS);
    for (int index = 0; index < rows; ++index) CreateRow(index);
    // After the rows, since CreateRow has just changed the recorded places.
    App::opponents().Save();
    // Friends come only through the social network: without it the prompt would promise coins that can't come.
    if (ks::Facebook::setUp()) {
        Row(rows).CreateText(_RewardPromptText);
        Row(rows).CreateImage(_RewardPrompt);
    }
    EnableScrolling(rows);
}

void Widget_Ranks::CreateRow(int index) {
    const ui::RectHelper row = Row(index);
    Player& player = m_players[index];
    Opponent& opponent = *player.data;
    const bool me = player.playerID == OwnID();

    row.CreateImages(_RowImages);
    MoveToRow(opponent, index);
    if (opponent.rankState() == RankState::Up) row.CreateImage(_ArrowUp);
    if (opponent.rankState() == RankState::Down) row.CreateImage(_ArrowDown);
    if (me) {
        m_meIndex = index;
        HightlightLine(index);
        Store().SetInt(static_cast<int>(opponent.rankState()), "rankState");
        Store().SetInt(index, "rankPlace");
    }

    // A friend whose reward is uncollected shows it where places and cups would stand.
    if (!me && !Store().GetBool(REWARD_COLLECTED, player.playerID)) {
        player.reward = row.CreateImage(_Reward);
        player.rewardButton = row.CreateButton(_ButtonCollectReward, {COLLECT_REWARD, RewardCollect{player.playerID}});
    } else {
        CreateCounters(row, player.places, _Place, _PlaceZero, _PlaceCount);
        CreateCounters(row, player.cups, _Cup, _CupZero, _CupCount);
    }
    // The player's own row gets no mark: HightlightLine above has already dropped its change.
    if (opponent.itemsChanged()) player.mark = row.CreateImage(_Mark);
    CreateIdentity(row, index, me);
    row.CreateButton(_PlayerSelectArea, {SELECT_PLAYER, index});
}

void Widget_Ranks::CreateIdentity(const ui::RectHelper& row, int index, bool me) const {
    const Opponent& opponent = *m_players[index].data;
    ui::StaticText::InspectorParams name = _PlayerName;
    if (me) name._Font = _MeNameFontStyle;

    row.CreateText(std::to_string(index + 1), _PlaceNumber);
    row.CreateText(opponent.name().GetName(_MaxPlayerNameLength), name);
    row.CreateText(std::to_string(opponent.rank()), _PlayerRank);
    row.CreateImage(_PlayerPictureBack);
    if (opponent.picture()) row.CreateImage(opponent.picture(), _PlayerPicture);
}

const Opponent* Widget_Ranks::GetPlayerData(int row) const {
    return row >= 0 && row < std::ssize(m_players) ? m_players[row].data.get() : nullptr;
}

void Widget_Ranks::HightlightLine(int row) {
    if (!m_highlight) return;
    m_highlight->SetRect(_Highlight.Place(Row(row).rect()));
    m_highlight->setVisible(row >= 0);
    if (!GetPlayerData(row)) return;
    m_players[row].data->DropItemsChanged();
    if (m_players[row].mark) m_players[row].mark->setVisible(false);
}

bool Widget_Ranks::CollectReward(const ui::Param& param) {
    const RewardCollect* collect = param.As<RewardCollect>();
    if (!collect || Store().GetBool(REWARD_COLLECTED, collect->id)) return false;
    const auto player = std::ranges::find(m_players, collect->id, &Player::playerID);
    // No button means a row that had nothing to collect when it was built, or no row at all.
    if (player == m_players.end() || !player->rewardButton) return false;

    Store().SetBool(true, REWARD_COLLECTED, collect->id);
    player->rewardButton->setEnabled(false);
    player->rewardButton->setVisible(false);
    player->reward->setVisible(false);
    return true;
}
