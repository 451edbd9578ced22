/*
 * Watches the run's totals and turns their growth into tips. The constructor takes the present
 * totals as baselines and gathers the scores worth a tip, from the tournament's players or the
 * survival goal's rewards. Each ManualUpdate then compares the totals with what was seen before,
 * raises at most one kind of tip and advances them all by the time passed.
 */
#include "hud/display/feat_tips.h"

#include <algorithm>

#include "level/goals/level_progress_helper.h"
#include "level/level_states.h"
#include "online/tournaments/multiplayer.h"

namespace hud {
namespace {

using Goals = ks::LevelProgressHelper;
using LevelType = ks::LevelProgress::LevelType;

// Null means that the goal has no check point tip; SetUpCheckPoints then leaves the list empty.
const Tip::InspectorParams* CheckPointTipOf(LevelType type, const FeatTips::InspectorParams& params) {
    switch (type) {
        case LevelType::Distance_Survival:
        case LevelType::NoWeapon_Survival: return &params._SurvivialDistanceTip;
        case LevelType::Kill_Survival: return &params._SurvivialKillTip;
        case LevelType::Collect_Survival: return &params._SurvivialCollectTip;
        default: return nullptr;
    }
}

}  // namespace

FeatTips::FeatTips(const InspectorParams& params, ui::Layer& layer, const ks::LevelProgress& goal,
                   const ks::LevelStates& run)
    : m_goal(&goal),
      m_headShotTip(params._HeadShotTip, layer),
      m_massKillTip(params._MassKillTip, layer),
      m_headShots(run.zombieKilled_Headshot()),
      m_grenadeKills(run.zombieKilled_Grenade()) {
    SetUpCheckPoints(params, layer);
}

void FeatTips::SetUpCheckPoints(const InspectorParams& params, ui::Layer& layer) {
    // With no current tournament, even a tournament goal falls through to the survival rewards
    // below.
    if (const auto tournament = Goals::IsTournament(m_goal) ? ks::Multiplayer::GetCurrentTournament() : nullptr) {
        for (const auto& player : tournament->GetSortedPlayers()) m_survivalCheckPoints.push_back(player->score());
        // ShowCheckPoint scans upwards from the lowest score, so the list has to ascend.
        std::ranges::reverse(m_survivalCheckPoints);
        m_survivalTip.emplace(params._TournamentTip, layer).ShowAnyValue();
        return;
    }
    const auto* survival = dynamic_cast<const ks::LevelProgress_Survivial*>(m_goal.get());
    const Tip::InspectorParams* tip = CheckPointTipOf(m_goal->levelType(), params);
    // The list is never filled without the tip, which lets ShowCheckPoint use m_survivalTip
    // without testing it.
    if (!survival || !tip) return;
    for (const Goals::CheckPoint& point : survival->_Rewards) m_survivalCheckPoints.push_back(point._Distance);
    m_survivalTip.emplace(*tip, layer);
}

void FeatTips::ManualUpdate(const ks::LevelStates& run, float dt) {
    // A passed check point skips ShowMassKill, whose baseline then stays put, so those grenade
    // kills still count on a later call.
    if (m_headShotTip.isHidden() && onlyHeadShotsMayShow() && !ShowCheckPoint(run)) ShowMassKill(run);
    // Asked again, since the line above may just have raised a tip.
    if (onlyHeadShotsMayShow()) ShowHeadShots(run);

    m_headShotTip.ManualUpdate(dt);
    m_massKillTip.ManualUpdate(dt);
    if (m_survivalTip) m_survivalTip->ManualUpdate(dt);
}

bool FeatTips::onlyHeadShotsMayShow() const {
    return m_massKillTip.isHidden() && (!m_survivalTip || m_survivalTip->isHidden());
}

bool FeatTips::ShowCheckPoint(const ks::LevelStates& run) {
    const int score = m_goal->levelType() == LevelType::Cash_Survival ? 0 : Goals::GetSurvivalValue(m_goal, &run);
    const std::size_t count = m_survivalCheckPoints.size();
    const std::size_t before = m_checkPointsPassed;
    while (m_checkPointsPassed < count && score >= m_survivalCheckPoints[m_checkPointsPassed]) ++m_checkPointsPassed;
    if (m_checkPointsPassed == before) return false;

    // Several check points passed at once give one tip, for the highest.
    const std::size_t last = m_checkPointsPassed - 1;
    // Scores ascend, so with 5 players and 2 of them passed, last is 1 and the place is 5 - 1 = 4.
    const int place = static_cast<int>(count - last);
    m_survivalTip->SetValue(Goals::IsTournament(m_goal) ? place : m_survivalCheckPoints[last]);
    m_survivalTip->Show();
    return true;
}

void FeatTips::ShowMassKill(const ks::LevelStates& run) {
    // The baseline moves even when the count falls short: 2 kills now and 2 by the next call show
    // nothing.
    const int kills = run.zombieKilled_Grenade() - std::exchange(m_grenadeKills, run.zombieKilled_Grenade());
    if (kills < MASS_KILL) return;
    m_massKillTip.SetValue(kills);
    m_massKillTip.Show();
}

void FeatTips::ShowHeadShots(const ks::LevelStates& run) {
    const int fresh = run.zombieKilled_Headshot() - m_headShots;
    // While onHide() holds, the baseline is left alone, so these head shots are counted by a later
    // call.
    if (fresh == 0 || m_headShotTip.onHide()) return;
    m_headShots += fresh;
    // Adds to a tip that is still up: at 2, one more head shot makes 3.
    m_headShotTip.SetValue(fresh + (m_headShotTip.isHidden() ? 0 : m_headShotTip.value()));
    m_headShotTip.Show();
}

}  // namespace hud
