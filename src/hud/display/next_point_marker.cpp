/*
 * Builds a list of scores to beat, sorted upwards, and shows the current one with the points left
 * to it. A tournament fills the list with its players; any other survival goal uses the cups, the
 * player's own best and the friends' scores. ManualUpdate walks an index along the list, and
 * UpdateNextPoint swaps the name and picture whenever the index moves. With an empty list the
 * backgrounds stay but nothing is updated.
 */
#include "hud/display/next_point_marker.h"

#include <algorithm>

#include "account/scores.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level.h"
#include "online/friends/opponents.h"
#include "online/tournaments/multiplayer.h"

namespace hud {

NextPointMarker::NextPointMarker(const InspectorParams& params, ui::Layer& layer, const ks::Level* level,
                                 const ks::LevelProgress& goal)
    : m_params(params), m_screen(&layer) {
    m_screen.CreateImage(params._SurvivalNextPointBackground);
    m_screen.CreateImage(params._SurvivalNextPointLeftBackground);
    m_leftCounter = m_screen.CreateNumber(0, params._SurvivalNextPointLeftCounter);
    // Has to exist before UpdateNextPoint at the end of the constructor, which writes to it.
    m_nextFriendName = m_screen.CreateText("", params._SurvivalNextPointFriendName);

    if (ks::LevelProgressHelper::IsTournament(&goal)) {
        CreateTournamentNextPoints();
    } else if (const auto* survival = dynamic_cast<const ks::LevelProgress_Survivial*>(&goal)) {
        AddCups(*survival);
        // Records are looked up by level ID, so without a level only the cups are listed.
        if (level) AddRecords(level->_LevelID);
    }
    // Stable, so equal scores keep the order in which they were added: cups, the player, then
    // friends.
    std::ranges::stable_sort(m_nextPoints, {}, &NextPoint::value);
    if (!m_nextPoints.empty()) UpdateNextPoint();
}

// The picture is wrapped in a function and asked for when the point comes up, not when it is
// listed. A null person has a name but no picture.
template <class Person>
void NextPointMarker::AddPerson(const ks::PlayerName& name, std::shared_ptr<Person> person, int score) {
    m_nextPoints.push_back({.value = score,
                            .name = name.GetName(m_params._SurvivalNextPointFriendNameMaxLen),
                            .picture = [person] { return person ? person->picture() : nullptr; }});
}

void NextPointMarker::CreateTournamentNextPoints() {
    const auto tournament = ks::Multiplayer::GetCurrentTournament();
    if (!tournament) return;
    for (const auto& player : tournament->GetSortedPlayers()) AddPerson(player->name(), player, player->score());
    // The constructor sorts by score anyway, so this decides ties only: of two equal scores, the
    // later in the tournament's list comes first.
    std::ranges::reverse(m_nextPoints);
}

void NextPointMarker::AddCups(const ks::LevelProgress_Survivial& goal) {
    const auto add = [&](int checkPoint, const ui::Style_Image& cup) {
        // An index outside the rewards means no such cup: with 3 rewards, both -1 and 3 are
        // skipped.
        if (checkPoint < 0 || checkPoint >= std::ssize(goal._Rewards)) return;
        m_nextPoints.push_back({.value = goal._Rewards[checkPoint]._Distance, .style = cup});
    };
    add(goal._BronzeCupIndex, m_params._BronzeCup);
    add(goal._SilverCupIndex, m_params._SilverCup);
    add(goal._GoldCupIndex, m_params._GoldCup);
}

void NextPointMarker::AddRecords(const std::string& levelID) {
    // A score of 0 means nothing to beat, here and for the friends below.
    if (const int best = App::scores().GetLevelScore(levelID); best > 0) {
        AddPerson(App::scores().playerName(), ks::Facebook::player(), best);
    }
    for (const auto& [id, opponent] : App::opponents().opponents()) {
        if (const int score = opponent->GetLevelScore(levelID); score > 0) AddPerson(opponent->name(), opponent, score);
    }
}

void NextPointMarker::UpdateNextPoint() {
    const NextPoint& point = m_nextPoints[m_nextPointIndex];
    // Hidden and forgotten first, so that a person without a picture doesn't keep the previous
    // point's image.
    if (m_nextPointImage) std::exchange(m_nextPointImage, nullptr)->setVisible(false);
    // A cup's name is empty, which clears the last person's name.
    m_nextFriendName->SetText(point.name);
    if (point.style) {
        m_nextPointImage = m_screen.CreateImage(point.style, m_params._SurvivalNextPointCupPos);
    } else if (engine::Texture* picture = point.picture ? point.picture() : nullptr) {
        m_nextPointImage = m_screen.CreateImage(picture, m_params._SurvivalNextPointFriendRect);
    }
}

void NextPointMarker::ManualUpdate(int score) {
    if (m_nextPoints.empty()) return;
    // The index stops at the last point. With points at 100, 200 and 300 and a score of 250, this
    // call moves to 200 and the next to 300.
    if (score >= m_nextPoints[m_nextPointIndex].value && m_nextPointIndex + 1 < m_nextPoints.size()) {
        ++m_nextPointIndex;
        UpdateNextPoint();
    }
    const int target = m_nextPoints[m_nextPointIndex].value;
    // At a score of 250 and a target of 300 this shows 50; from 300 on it shows the target itself.
    m_leftCounter->setValue(target > score ? target - score : target);
}

}  // namespace hud
