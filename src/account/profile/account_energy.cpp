/*
 * Keeps the energy count, which grows by one unit per REGEN_TIME from a stored start time. Nothing
 * ticks by itself: UpdateEnergy turns the time passed into whole units, and the timers read the
 * same start time.
 */
#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/ksi_app.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

constexpr TimeSpan TimeToGrow(int units) { return TimeSpan::FromSeconds(units * Account::Energy::REGEN_TIME); }
constexpr auto UNIT_TICKS = TimeToGrow(1).ticks();
static_assert(UNIT_TICKS > 0, "energy must take time to grow");

}  // namespace

TimeSpan Account::regenEnergyTimer() const {
    return fullEnergy() ? TimeSpan() : TimeToGrow(1) - (ksi::App::timeUTC() - m_energy.regenTime());
}

TimeSpan Account::fullRegenEnergyTimer() const {
    // With 3 of 5 units, this is the rest of the current unit plus one whole unit.
    return fullEnergy() ? TimeSpan() : regenEnergyTimer() + TimeToGrow(maxEnergy() - energy() - 1);
}

bool Account::SpendEnergy() {
    if (energy() <= 0) return false;
    // Only a unit spent from full starts the clock; a later one keeps the growth under way.
    if (fullEnergy()) m_energy.setRegenTime(ksi::App::timeUTC());
    m_energy.setEnergy(energy() - 1);
    return true;
}

bool Account::ChargeFullEnergy(bool free) {
    if (fullEnergy()) return false;

    if (free) {
        if (freeCharged()) return false;
        m_energy.setFreeCharged(true);
    } else {
        if (!TryPay({0, GlobalParams::fullEnergyChargeCost})) return false;
        KS_STAT::OnChargeEnergy(GlobalParams::fullEnergyChargeCost);
    }
    m_energy.setEnergy(maxEnergy());
    m_energy.setRegenTime(ksi::App::timeUTC());
    return true;
}

void Account::ChargeEnergy(int amount) {
    if (amount > 0) m_energy.setEnergy(SaturatingAdd(energy(), amount));
}

void Account::UpdateEnergy() {
    if (fullEnergy()) return;
    const DateTime now = ksi::App::timeUTC();
    const int grown = Saturate((now - m_energy.regenTime()).ticks() / UNIT_TICKS);
    if (grown <= 0) return;

    ChargeEnergy(grown);
    // Short of full, the start moves by whole units only: after 2.5 units, 2 are added and the
    // half still counts.
    m_energy.setRegenTime(fullEnergy() ? now : m_energy.regenTime() + TimeToGrow(grown));
}

}  // namespace ks
