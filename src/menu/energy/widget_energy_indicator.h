#pragma once

#include <array>

#include "menu/widgets/widget.h"

/// The energy as a row of cells with the time to the next point. It shows a point being spent, counts up after a
/// charge, and blinks after a gift.
class Widget_EnergyIndicator : public Widget {
public:
    static constexpr int CELL_COUNT = 10;

    ui::Style_Image _EnergyCell_Empty;
    ui::Style_Image _EnergyCell_Filled;
    ui::Style_Image _EnergyCell_RunOut;
    ui::InspectorPos _FirstCellPos;
    int _CellStep = 0;
    ui::StaticText::InspectorParams _EneryChargeTimer;
    ui::Image_Animated::InspectorParams _SpendEnergyEffect;  ///< Placed for the first cell; must not loop.
    engine::Ref<engine::AudioClip> _SpendEnergySound;
    engine::Ref<engine::AudioClip> _ChargingSound;
    engine::Ref<engine::AudioClip> _ChargingSoundShort;  ///< The blink lasts as long.
    float _ChargingSpeed = 0;                            ///< Cells a second.
    AUTHORED_FIELDS_AFTER(Widget, _EnergyCell_Empty, _EnergyCell_Filled, _EnergyCell_RunOut, _FirstCellPos, _CellStep,
                          _EneryChargeTimer, _SpendEnergyEffect, _SpendEnergySound, _ChargingSound, _ChargingSoundShort,
                          _ChargingSpeed)

    void Init(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    void ManualUpdate() override;

    // Each is true when that animation is not running.
    bool spendEffectShown() const { return !m_spendEffect || m_spendEffect->complete(); }
    bool chargingAnimationShown() const;
    bool chargingBlinkShown() const { return m_animation != Animation::Blink; }

    void ShowChargeAnimation();
    void ShowBlinkChargeAnimation(int oldEnergy);
    /// Until the next `Init`, a spent point plays no animation.
    void DontShowSpendEnergyEffect() { m_dontShowSpendEnergyEffect = true; }

private:
    enum class Animation { None, CountUp, Blink };

    struct Cell {
        engine::Ref<ui::Image> empty;
        engine::Ref<ui::Image> filled;
        engine::Ref<ui::Image> runOut;
    };

    void UpdateTimer() const;
    void PlaySpendEffect(int cell);
    // Each lets a frame pass and answers how many cells are lit in it.
    int AdvanceBlink(int energy);
    int AdvanceCountUp(int energy);
    void Show(int lit, int energy);

    std::array<Cell, CELL_COUNT> m_cells;
    engine::Ref<ui::StaticText> m_energyChargeTimer;
    engine::Ref<ui::Image_Animated> m_spendEffect;
    int m_currentEnergy = -1;
    Animation m_animation = Animation::None;
    int m_blinkEnergy = 0;
    float m_chargingTime = 0;
    bool m_dontShowSpendEnergyEffect = false;
};
