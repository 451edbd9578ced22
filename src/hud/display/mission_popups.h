#pragma once

#include <deque>

#include "core/tweens.h"
#include "ui/inspector_pos.h"
#include "ui/layer_manager.h"

class Widget;
class Widget_MissionComplete;
class Widget_MissionTask;

namespace engine {
class AudioClip;
}

namespace ks {
class LevelStates;
}

namespace hud {

/// Keeps the profile's mission up to date during the run, and drops a banner in from the top edge for each task that
/// is done and for the new rank, one after another.
class MissionPopups {
public:
    struct InspectorParams {
        engine::Ref<Widget_MissionTask> _MissionTaskWidget;
        engine::Ref<Widget_MissionComplete> _MissionCompleteWidget;
        ui::InspectorPos _MissionTaskWidgetPos;
        float _MissionTaskWidgetDelay = 0;
        float _MissionTaskWidgetAppearTime = 0;
        float _MissionTaskWidgetDisplayTime = 0;
        engine::Ref<engine::AudioClip> _MissionTaskSound;
        engine::Ref<engine::AudioClip> _MissionCompleteSound;
        AUTHORED_FIELDS(_MissionTaskWidget, _MissionCompleteWidget, _MissionTaskWidgetPos, _MissionTaskWidgetDelay,
                        _MissionTaskWidgetAppearTime, _MissionTaskWidgetDisplayTime, _MissionTaskSound,
                        _MissionCompleteSound)
    };

    /// Both must outlive it.
    MissionPopups(const InspectorParams& params, ui::LayerManager& layers);
    MissionPopups(const MissionPopups&) = delete;
    MissionPopups& operator=(const MissionPopups&) = delete;
    ~MissionPopups() { DestroyBanner(); }

    void ManualUpdate(const ks::LevelStates& run, float dt);
    /// Null between banners.
    ui::Layer* layer() const { return m_missionTaskLayer; }

private:
    struct MissionComplete {
        enum class State { Created_Task, Created_Mission, Appear, Display, Disappear };

        State state;
        int missionIndex = 0;  // of the task
        float displayTime = 0;
    };

    void UpdateMission(const ks::LevelStates& run);
    /// False once the banner is gone.
    bool Advance(MissionComplete& popup, float dt);
    /// False when the banner has no layer to go on, which drops it.
    template <class T, class... Data>
    bool DropIn(MissionComplete& popup, const T& source, engine::AudioClip* sound, const Data&... data);
    /// True on arrival.
    bool Slide(float dt);
    void DestroyBanner();

    const InspectorParams& m_params;
    ui::LayerManager& m_layers;
    std::deque<MissionComplete> m_queue;
    bool m_missionCompleteShown;

    engine::Ref<Widget> m_widget;
    engine::Ref<ui::Layer> m_missionTaskLayer;
    ks::LerpFloat m_movePos;
    float m_height = 0;  // down to the banner's lower edge
};

}  // namespace hud
