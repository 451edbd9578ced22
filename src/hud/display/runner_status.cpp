/*
 * Builds the row of lives and the counters once, then writes the player's current numbers into
 * them on every update. The row gets its length from the maximum health at construction; later
 * updates only show or hide its cells.
 */
#include "hud/display/runner_status.h"

#include "actors/player/player.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"

namespace hud {
namespace {

const ui::Image::InspectorParams& LivesBackground(const RunnerStatus::InspectorParams& params,
                                                  ks::Suit::SuitType suit) {
    switch (suit) {
        case ks::Suit::SuitType::AdditionalHealth: return params._LivesIndicatorBackgroundAdditional;
        case ks::Suit::SuitType::MegaHealth: return params._LivesIndicatorBackgroundLong;
        // Every other suit gets the plain background.
        default: return params._LivesIndicatorBackground;
    }
}

}  // namespace

RunnerStatus::RunnerStatus(const InspectorParams& params, ui::Layer& layer, const Player& player, bool withBatteries) {
    const auto createCounter = [&](const auto& background, const ui::Number::InspectorParams& counter) {
        // The background is not kept, since nothing here changes it later. Only the number gets
        // new values.
        layer.CreateImage(background);
        return layer.CreateNumber(counter);
    };
    m_firstAidKitCounter = createCounter(params._FirstAidKitCountBackground, params._FirstAidKitCounter);
    m_grenadeCounter = createCounter(params._GrenadeCountBackground, params._GrenadeCounter);
    m_ammoInClipCounter = createCounter(params._AmmoBackground, params._AmmoCounter);
    m_totalAmmoCounter = layer.CreateNumber(params._TotalAmmoCounter);
    // Without batteries `m_batteryCounter` stays null, which `ManualUpdate` tests before it
    // writes.
    if (withBatteries) {
        m_batteryCounter = createCounter(params._BatteryCounterBackground, params._BatteryCounter);
        layer.CreateImage(params._BatteryCounterBackground2);
    }
    CreateLives(params, layer, player);
}

void RunnerStatus::CreateLives(const InspectorParams& params, ui::Layer& layer, const Player& player) {
    layer.CreateImage(params._LivesIcon);
    layer.CreateImage(LivesBackground(params, player.suitType()));
    // A copy that moves on by one step per cell: from x 10 with a step of 20, the cells stand at
    // 10, 30 and 50.
    ui::Image::InspectorParams2 cell = params._LiveCell;
    for (int i = 0; i < player.Health().maxHealth(); ++i) {
        m_livesCells.push_back(layer.CreateImage(cell));
        cell._Position._X += params._LiveCellStep;
    }
}

void RunnerStatus::ManualUpdate(const Player& player) {
    // Health is rounded to whole lives: 2.6 shows cells 0, 1 and 2, while 2.4 shows only 0 and 1.
    const int lives = engine::RoundToInt(player.Health().health());
    for (int i = 0; i < std::ssize(m_livesCells); ++i) m_livesCells[i]->setVisible(i < lives);

    const PlayerInventory& inventory = player.Inventory();
    m_ammoInClipCounter->setValue(inventory.ammoInClip());
    // The total includes the clip, so 30 in all with 10 in the clip shows 20 here.
    m_totalAmmoCounter->setValue(inventory.totalAmmo() - inventory.ammoInClip());
    m_firstAidKitCounter->setValue(inventory.firstAidKit());
    m_grenadeCounter->setValue(inventory.grenades());
    if (m_batteryCounter) m_batteryCounter->setValue(inventory.batteries());
}

}  // namespace hud
