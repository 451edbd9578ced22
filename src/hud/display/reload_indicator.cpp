/*
 * Steps through a list of pictures and blinks a title while a reload lasts, each at its own rate.
 * One more redraw after it ends hides them all.
 */
#include "hud/display/reload_indicator.h"

namespace hud {
namespace {

// A rate of 0 or less gives a period of 0, and the ticker then steps on every `Advance`.
float PeriodOf(float perSecond) { return perSecond > 0 ? 1 / perSecond : 0; }

}  // namespace

ReloadIndicator::ReloadIndicator(const InspectorParams& params, ui::Layer& layer)
    : m_frames{PeriodOf(params._ReloadFPS)}, m_blinks{PeriodOf(params._ReloadTitleFPS)} {
    for (const ui::Image::InspectorParams& frame : params._Reload) m_reload.push_back(layer.CreateImage(frame));
    m_reloadTitle = layer.CreateImage(params._ReloadTitle);
    Draw();
}

void ReloadIndicator::ManualUpdate(bool reloading, float dt) {
    const bool wasReloading = std::exchange(m_onReload, reloading);
    if (!wasReloading && !reloading) return;
    // The first frame restarts both counts, so a reload opens on picture 0 with its title shown.
    for (Ticker* ticker : {&m_frames, &m_blinks}) wasReloading ? ticker->Advance(dt) : ticker->Restart();
    Draw();
}

void ReloadIndicator::Draw() {
    for (std::size_t i = 0; i < m_reload.size(); ++i) {
        m_reload[i]->setVisible(m_onReload && i == m_frames.ticks % m_reload.size());
    }
    m_reloadTitle->setVisible(m_onReload && m_blinks.ticks % 2 == 0);
}

void ReloadIndicator::Ticker::Advance(float dt) {
    time += dt;
    if (time < period) return;
    time -= period;
    ++ticks;
}

}  // namespace hud
