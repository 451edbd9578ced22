#pragma once

#include <vector>

#include "ui/layer.h"

class Player;

namespace hud {

/// The runner's lives, and the counts of what he carries.
class RunnerStatus {
public:
    struct InspectorParams {
        ui::Image::InspectorParams _LivesIcon;
        // For the plain suits, for the one with a life more and for the one with twice the lives.
        ui::Image::InspectorParams _LivesIndicatorBackground;
        ui::Image::InspectorParams _LivesIndicatorBackgroundAdditional;
        ui::Image::InspectorParams _LivesIndicatorBackgroundLong;
        ui::Image::InspectorParams2 _LiveCell;
        int _LiveCellStep = 0;
        ui::Image::InspectorParams _AmmoBackground;
        ui::Number::InspectorParams _AmmoCounter;
        ui::Number::InspectorParams _TotalAmmoCounter;  ///< What is not in the clip.
        ui::Image::InspectorParams _FirstAidKitCountBackground;
        ui::Number::InspectorParams _FirstAidKitCounter;
        ui::Image::InspectorParams _GrenadeCountBackground;
        ui::Number::InspectorParams _GrenadeCounter;
        ui::Image::InspectorParams _BatteryCounterBackground;
        ui::Image::InspectorParams _BatteryCounterBackground2;
        ui::Number::InspectorParams _BatteryCounter;
        AUTHORED_FIELDS(_LivesIcon, _LivesIndicatorBackground, _LivesIndicatorBackgroundAdditional,
                        _LivesIndicatorBackgroundLong, _LiveCell, _LiveCellStep, _AmmoBackground, _AmmoCounter,
                        _TotalAmmoCounter, _FirstAidKitCountBackground, _FirstAidKitCounter, _GrenadeCountBackground,
                        _GrenadeCounter, _BatteryCounterBackground, _BatteryCounterBackground2, _BatteryCounter)
    };

    RunnerStatus(const InspectorParams& params, ui::Layer& layer, const Player& player, bool withBatteries);

    void ManualUpdate(const Player& player);

private:
    void CreateLives(const InspectorParams& params, ui::Layer& layer, const Player& player);

    std::vector<engine::Ref<ui::Image>> m_livesCells;
    engine::Ref<ui::Number> m_ammoInClipCounter;
    engine::Ref<ui::Number> m_totalAmmoCounter;
    engine::Ref<ui::Number> m_firstAidKitCounter;
    engine::Ref<ui::Number> m_grenadeCounter;
    engine::Ref<ui::Number> m_batteryCounter;  // only with the shocker
};

}  // namespace hud
