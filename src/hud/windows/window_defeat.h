#pragma once

#include "hud/windows/window_defeat_base.h"

/// The defeat in a level that has an end. A bar fills to show how near that was, and empties again when the offer
/// runs out or the player starts over.
class Window_Defeat : public Window_DefeatBase {
public:
    ui::Progress::InspectorParams _Progress;
    // Seconds for the whole bar.
    float _ProgressAnimationTime = 0;
    float _ProgressAnimationRollbackTime = 0;
    AUTHORED_FIELDS_AFTER(Window_DefeatBase, _Progress, _ProgressAnimationTime, _ProgressAnimationRollbackTime)

    /// Without `animated`, the bar stands where it would have come to rest.
    void Init(LevelDesc& level, const ks::LevelStates& lstates, bool animated, int countDownTime,
              ui::LayerManager& layers);

private:
    void OnRestartButton() override;
    void Advance(float dt) override;
    float DurationOf(float wholeBarTime) const;
    void UpdateBar(float dt);

    engine::Ref<ui::Progress> m_progress;
    float m_progressValue = 0;
    float m_progressAnimationTime = 1;
    float m_progressTime = 0;  // runs backwards as the bar does
    bool m_rollbackProgress = false;
};
