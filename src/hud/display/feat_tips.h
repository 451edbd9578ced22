#pragma once

#include <optional>
#include <vector>

#include "hud/display/tip.h"

namespace ks {
class LevelProgress;
class LevelStates;
}  // namespace ks

namespace hud {

/// Praises what the runner has just done: a check point passed, a mass kill, head shots. One shows at a time, and
/// they take precedence in that order.
class FeatTips {
public:
    /// The fewest kills by grenade that make a mass kill.
    static constexpr int MASS_KILL = 3;

    struct InspectorParams {
        Tip::InspectorParams _HeadShotTip;
        Tip::InspectorParams _MassKillTip;
        Tip::InspectorParams _SurvivialDistanceTip;
        Tip::InspectorParams _SurvivialKillTip;
        Tip::InspectorParams _SurvivialCollectTip;
        Tip::InspectorParams _TournamentTip;
        AUTHORED_FIELDS(_HeadShotTip, _MassKillTip, _SurvivialDistanceTip, _SurvivialKillTip, _SurvivialCollectTip,
                        _TournamentTip)
    };

    FeatTips(const InspectorParams& params, ui::Layer& layer, const ks::LevelProgress& goal,
             const ks::LevelStates& run);

    void ManualUpdate(const ks::LevelStates& run, float dt);

private:
    void SetUpCheckPoints(const InspectorParams& params, ui::Layer& layer);
    bool ShowCheckPoint(const ks::LevelStates& run);
    void ShowMassKill(const ks::LevelStates& run);
    void ShowHeadShots(const ks::LevelStates& run);
    bool onlyHeadShotsMayShow() const;

    engine::Ref<const ks::LevelProgress> m_goal;
    Tip m_headShotTip;
    Tip m_massKillTip;
    std::optional<Tip> m_survivalTip;

    // The run's totals when they were last looked at.
    int m_headShots;
    int m_grenadeKills;

    std::vector<int> m_survivalCheckPoints;  // ascending scores; in a tournament, the players'
    std::size_t m_checkPointsPassed = 0;
};

}  // namespace hud
