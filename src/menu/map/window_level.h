#pragma once

#include <optional>

#include "menu/cards/level_cards.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/map/widget_special_level.h"
#include "ui/window.h"

class LevelDesc;

/// Shows an ordinary level and starts it, for one energy and, on a battery level, one battery.
/// Once Play is accepted it cannot be closed, so what was paid for always starts.
class Window_Level : public ui::Window {
public:
    static constexpr const char* CLOSE = "close_level_window";  ///< Carries the level.

    ui::TextButton::InspectorParams2 _ButtonPlay;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::TextButton::InspectorParams2 _ChargeEnergyButton;
    engine::Ref<Widget_EnergyIndicator> _EnergyIndicatorWidget;
    ui::InspectorPos _EnergyIndicatorPos;
    ui::Image::InspectorParams2 _UnlimitedEnergy;
    ui::Image::InspectorParams2 _VIP;
    engine::Ref<Widget_Level> _LevelWidget;
    engine::Ref<Widget_LevelPicture> _LevelPicture;
    ui::InspectorPos _LevelPos;
    ui::InspectorPos _LevelPicturePos;
    engine::Ref<Widget_SpecialLevel> _SpecialLevelWidget;
    ui::TimeControl::InspectorParams _Timer;  ///< In the place of Play, while the level must be waited for.
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonPlay, _ButtonClose, _ChargeEnergyButton, _EnergyIndicatorWidget,
                          _EnergyIndicatorPos, _UnlimitedEnergy, _VIP, _LevelWidget, _LevelPicture, _LevelPos,
                          _LevelPicturePos, _SpecialLevelWidget, _Timer)

    void Init(LevelDesc& level, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    /// From the energy spent to the run's start.
    bool paying() const override { return m_step == Step::SpendingEnergy || m_step == Step::Started; }
    void CloseWindow() override;

private:
    enum class Step { Choosing, OfferingVideo, SpendingEnergy, Started };

    /// Nothing when the level can be played now.
    std::optional<ks::TimeSpan> timeToWait() const;
    bool needsBattery() const;
    void CreatePlayButton();
    void CreateEnergy();
    void CreateCards();
    void UpdateTimer();
    void OnPlay();
    bool OfferVideo();
    void SpendEnergy();
    void StartLevel();

    engine::Ref<LevelDesc> m_level;
    engine::Ref<ui::Layer> m_buttonsLayer;
    engine::Ref<Widget_EnergyIndicator> m_energyIndicator;
    engine::Ref<ui::TimeControl> m_timer;
    Step m_step = Step::Choosing;
};
