/*
 * Shows the account's energy as a row of cells, polled on each ManualUpdate rather than pushed to
 * it. m_currentEnergy holds the number of cells last lit, and its difference from the account's
 * energy triggers a redraw or the spend effect. While a blink or count-up runs, it alone decides
 * how many cells are lit; the plain comparison resumes when it ends.
 */
#include "menu/energy/widget_energy_indicator.h"

#include <fmt/format.h>

#include "account/account.h"
#include "core/app.h"
#include "engine/audio/audio_clip.h"

namespace {

constexpr int RUN_OUT_ENERGY = 3;
constexpr float BLINK_PHASES_PER_SECOND = 8;
constexpr float SILENT_BLINK_SECONDS = 2;

}  // namespace

void Widget_EnergyIndicator::Init(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    m_dontShowSpendEnergyEffect = false;
    // Matches no energy from 0 up, so the first update draws the row, and without a spend effect.
    m_currentEnergy = -1;
    for (int i = 0; i < CELL_COUNT; ++i) {
        const ui::InspectorPos place = _FirstCellPos.Moved(i * _CellStep, 0);
        m_cells[i] = {CreateImage(_EnergyCell_Empty, place), CreateImage(_EnergyCell_Filled, place),
                      i < RUN_OUT_ENERGY ? CreateImage(_EnergyCell_RunOut, place) : nullptr};
    }
    m_energyChargeTimer = CreateText(_EneryChargeTimer);
    ManualUpdate();
}

void Widget_EnergyIndicator::ManualUpdate() {
    if (!layer()) return;
    if (m_spendEffect) m_spendEffect->ManualUpdate(App::realDeltaTime());
    UpdateTimer();

    // Energy beyond the row is cut to its length: a fall from 13 to 12 changes nothing on show.
    const int energy = std::min(App::account().energy(), CELL_COUNT);
    switch (m_animation) {
        case Animation::Blink: return Show(AdvanceBlink(energy), energy);
        case Animation::CountUp: return Show(AdvanceCountUp(energy), energy);
        case Animation::None:
            // Only a fall of exactly one point plays the effect; a larger fall or a rise is just
            // redrawn. Going from 5 to 4 passes 4, the index of the cell that has just gone out.
            if (m_currentEnergy == energy + 1 && !m_dontShowSpendEnergyEffect && !m_spendEffect)
                PlaySpendEffect(energy);
            if (m_currentEnergy != energy) Show(energy, energy);
    }
}

bool Widget_EnergyIndicator::chargingAnimationShown() const { return m_currentEnergy == App::account().energy(); }

void Widget_EnergyIndicator::ShowChargeAnimation() {
    m_animation = Animation::CountUp;
    m_chargingTime = 0;
    m_currentEnergy = 0;
    ui::UI::PlaySound(_ChargingSound);
}

void Widget_EnergyIndicator::ShowBlinkChargeAnimation(int oldEnergy) {
    if (oldEnergy == App::account().energy()) return;
    m_animation = Animation::Blink;
    m_blinkEnergy = oldEnergy;
    m_chargingTime = 0;
    ui::UI::PlaySound(_ChargingSoundShort);
}

// Minutes are not split into hours: 125 seconds read 02:05, and 3700 read 61:40.
void Widget_EnergyIndicator::UpdateTimer() const {
    const bool full = App::account().fullEnergy();
    m_energyChargeTimer->setVisible(!full);
    if (full) return;
    const auto seconds = static_cast<int>(App::account().regenEnergyTimer().totalSeconds());
    m_energyChargeTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void Widget_EnergyIndicator::PlaySpendEffect(int cell) {
    // A copy, so the authored position stays that of the first cell.
    ui::Image_Animated::InspectorParams effect = _SpendEnergyEffect;
    effect._Position._X += cell * _CellStep;
    m_spendEffect = CreateAnimatedImage(effect);
    ui::UI::PlaySound(_SpendEnergySound);
}

int Widget_EnergyIndicator::AdvanceBlink(int energy) {
    m_chargingTime += App::realDeltaTime();
    if (m_chargingTime > (_ChargingSoundShort ? _ChargingSoundShort->length() : SILENT_BLINK_SECONDS)) {
        m_animation = Animation::None;
        return energy;
    }
    // Each phase lasts an eighth of a second, even ones showing the old energy and odd ones the
    // new: 0.1 s gives phase 0, 0.2 s gives phase 1.
    return static_cast<int>(m_chargingTime * BLINK_PHASES_PER_SECOND) % 2 == 1 ? energy : m_blinkEnergy;
}

int Widget_EnergyIndicator::AdvanceCountUp(int energy) {
    m_chargingTime += App::realDeltaTime();
    const auto reached = static_cast<int>(m_chargingTime * _ChargingSpeed);
    // Ends only once the count has passed the energy, so the last cell gets its full time. The
    // result is capped, so the row ends on the true number.
    if (reached > energy) m_animation = Animation::None;
    return std::min(reached, energy);
}

// The look of the lit cells follows the energy, not `lit`, so a count-up to 8 uses the filled
// image from its first cell. Only the first three cells have a run-out image.
void Widget_EnergyIndicator::Show(int lit, int energy) {
    m_currentEnergy = lit;
    for (int i = 0; i < CELL_COUNT; ++i) {
        const Cell& cell = m_cells[i];
        cell.empty->setVisible(i >= lit);
        cell.filled->setVisible(i < lit && energy > RUN_OUT_ENERGY);
        if (cell.runOut) cell.runOut->setVisible(i < lit && energy <= RUN_OUT_ENERGY);
    }
}
