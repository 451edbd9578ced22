/*
 * Fills a bar up to the progress reached and runs it back once the offer ends or a restart is paid
 * for. One clock, m_progressTime, serves both directions: UpdateBar adds or subtracts the time and
 * keeps it between zero and m_progressAnimationTime. Advance sends the restart only when the bar
 * is empty again.
 */
#include "hud/windows/window_defeat.h"

#include "hud/hud_events.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"

void Window_Defeat::Init(LevelDesc& level, const ks::LevelStates& lstates, bool animated, int countDownTime,
                         ui::LayerManager& layers) {
    using Goals = ks::LevelProgressHelper;
    if (!InitDefeat(level, lstates, countDownTime, layers)) return;
    m_progress = CreateProgress(_Progress);
    m_progressValue = Goals::GetLevelProgress(Goals::GetProgress(&level), &lstates);
    m_progressAnimationTime = DurationOf(_ProgressAnimationTime);

    if (!animated) {
        m_rollbackProgress = !m_resurrectWidget || m_resurrectWidget->resurrectTimerComplete();
        m_progressTime = m_rollbackProgress ? 0 : m_progressAnimationTime;
    }
    UpdateBar(0);
}

float Window_Defeat::DurationOf(float wholeBarTime) const {
    // A shorter bar takes less time, so the speed is the same: half a bar at 2 seconds for the
    // whole takes 1. No progress gives 1 instead of 0, because UpdateBar divides by the result.
    const float duration = m_progressValue * wholeBarTime;
    return duration > 0 ? duration : 1;
}

void Window_Defeat::OnRestartButton() {
    // The clock is left as it is, so the bar turns round where it stands.
    if (PayForRestart()) m_rollbackProgress = true;
}

void Window_Defeat::Advance(float dt) {
    if (!m_rollbackProgress && m_resurrectWidget && m_resurrectWidget->resurrectTimerComplete()) {
        m_rollbackProgress = true;
        // Setting both alike keeps their ratio at 1, so the way back starts from the full
        // m_progressValue.
        m_progressAnimationTime = m_progressTime = DurationOf(_ProgressAnimationRollbackTime);
    }
    if (readyToRestart() && m_progressTime <= 0) SaveAndFire(hud::events::DEFEAT_RESTART);
    UpdateBar(dt);
}

void Window_Defeat::UpdateBar(float dt) {
    m_progressTime = engine::Clamp(m_progressTime + (m_rollbackProgress ? -dt : dt), 0.0F, m_progressAnimationTime);
    if (m_progress) m_progress->SetValue(m_progressValue * m_progressTime / m_progressAnimationTime);
}
