/*
 * Feeds the run into the account's mission and plays a queue of banners for what that completes.
 * Each ManualUpdate first updates the mission, which may append entries, then moves the front
 * entry through its states: created, sliding in, on display, sliding out. When Advance returns
 * false the banner is destroyed and its entry removed, so the next one starts on the following
 * call.
 */
#include "hud/display/mission_popups.h"

#include <array>

#include "account/account.h"
#include "core/ksi_app.h"
#include "menu/cards/mission_cards.h"

namespace hud {
namespace {

// DropIn and DestroyBanner find the layer by this name, so there is one banner layer at most.
constexpr const char* LAYER = "hud_mission";

}  // namespace

// A mission already complete when the run starts counts as shown and gets no banner.
MissionPopups::MissionPopups(const InspectorParams& params, ui::LayerManager& layers)
    : m_params(params), m_layers(layers), m_missionCompleteShown(ksi::App::account().mission()->complete()) {}

void MissionPopups::ManualUpdate(const ks::LevelStates& run, float dt) {
    UpdateMission(run);
    if (m_queue.empty() || Advance(m_queue.front(), dt)) return;
    DestroyBanner();
    m_queue.pop_front();
}

void MissionPopups::UpdateMission(const ks::LevelStates& run) {
    const auto mission = ksi::App::account().mission();
    // A copy by value, taken before the update, since the mission is changed in place and the loop
    // needs the old flags.
    const ks::MissionState before = *mission;
    ksi::App::account().UpdateMission(&run);

    for (int task = 0; m_params._MissionTaskWidget && task < ks::Mission::TASK_COUNT; ++task) {
        if (mission->IsTaskComplete(task) == before.IsTaskComplete(task)) continue;
        m_queue.push_back({MissionComplete::State::Created_Task, task});
    }
    // The exchange comes last so that the flag is set only when a banner is really queued. Tasks
    // are queued above, so theirs come first.
    if (m_params._MissionCompleteWidget && mission->complete() && !std::exchange(m_missionCompleteShown, true)) {
        m_queue.push_back({MissionComplete::State::Created_Mission});
    }
}

bool MissionPopups::Advance(MissionComplete& popup, float dt) {
    using enum MissionComplete::State;
    // Only the front entry is advanced, so its time starts when its turn comes, not when it was
    // queued.
    popup.displayTime += dt;
    switch (popup.state) {
        case Created_Task:
            if (popup.displayTime < m_params._MissionTaskWidgetDelay) break;
            return DropIn(popup, *m_params._MissionTaskWidget, m_params._MissionTaskSound, popup.missionIndex);
        case Created_Mission: return DropIn(popup, *m_params._MissionCompleteWidget, m_params._MissionCompleteSound);
        case Appear:
            // Replacing the whole entry also resets displayTime to 0, so the display time is
            // measured from arrival.
            if (Slide(dt)) popup = {Display};
            break;
        case Display:
            if (popup.displayTime < m_params._MissionTaskWidgetDisplayTime) break;
            m_movePos.Reset(0, -m_height, m_params._MissionTaskWidgetAppearTime);
            popup.state = Disappear;
            break;
        case Disappear: return !Slide(dt);
    }
    return true;
}

// The extra data goes to the widget's Init: the task's index for a task, nothing for a mission.
template <class T, class... Data>
bool MissionPopups::DropIn(MissionComplete& popup, const T& source, engine::AudioClip* sound, const Data&... data) {
    m_layers.DestroyLayer(LAYER);
    m_missionTaskLayer = m_layers.CreateLayer(LAYER, ui::RenderLayer::Layer1);
    if (!m_missionTaskLayer) return false;
    T& widget = engine::Instantiate(source);
    m_widget = &widget;
    const ui::InspectorPos& pos = m_params._MissionTaskWidgetPos;
    widget.Init(ksi::App::account().mission().get(), data..., pos, ui::UI::screenRect(), m_missionTaskLayer);

    // Rounded up to hide the whole banner: a lower edge at 80.4 gives 81, and the slide runs from
    // -81 to 0.
    m_height = std::ceil(ui::UI::CalcRelativeRect(pos, widget._Width, widget._Height, ui::UI::screenRect()).yMax());
    m_movePos.Reset(-m_height, 0, m_params._MissionTaskWidgetAppearTime);
    // Puts the layer at its starting point at once; otherwise it would sit at its resting place
    // until the next call.
    Slide(0);
    popup.state = MissionComplete::State::Appear;
    ui::UI::PlaySound(sound);
    return true;
}

bool MissionPopups::Slide(float dt) {
    m_movePos.Update(dt);
    m_missionTaskLayer->SetXY(0, engine::RoundToInt(m_movePos.Value()));
    return m_movePos.OnEnd();
}

// Also reached from the destructor and after a failed DropIn, when there may be no banner.
void MissionPopups::DestroyBanner() {
    ui::View::DestroyGui(m_widget);
    m_layers.DestroyLayer(LAYER);
}

}  // namespace hud
