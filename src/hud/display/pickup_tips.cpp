/*
 * Queues what the player picks up and shows it one tip at a time. Add appends to the queue, and
 * ManualUpdate takes the front entry once both tips are hidden, then advances the two tips. Show
 * picks the picture, number or text by the item's type. Cash has a tip of its own, while
 * everything else shares the other.
 */
#include "hud/display/pickup_tips.h"

#include <fmt/core.h>

#include "account/account.h"
#include "core/ksi_app.h"
#include "level/level_states.h"

namespace hud {
namespace {

using LevelType = ks::LevelProgress::LevelType;

// An empty picture shows nothing, which is how unknown amounts are dropped. Image, value and text
// are all set each time because the tip is reused: the default text clears a box's "2/4" before
// the next item.
void ShowTip(Tip& tip, const ui::Style_Image& picture, int value, const std::string& text = "") {
    if (!picture) return;
    tip.SetImage(picture);
    tip.SetValue(value);
    tip.SetText(text);
    tip.Show();
}

}  // namespace

PickupTips::PickupTips(const InspectorParams& params, ui::Layer& layer, LevelType levelType)
    : m_params(params),
      m_levelType(levelType),
      m_pickedItemTip(params._PickedItemTip, layer),
      m_pickedCashTip(params._PickedCashTip, layer) {}

void PickupTips::Add(const std::vector<Player::PickedItem>& items) {
    m_pickedItems.insert(m_pickedItems.end(), items.begin(), items.end());
}

void PickupTips::ManualUpdate(const ks::LevelStates& run, int clipSize, float dt) {
    // Testing both tips keeps cash and other items from overlapping.
    if (!m_pickedItems.empty() && m_pickedItemTip.isHidden() && m_pickedCashTip.isHidden()) {
        Show(m_pickedItems.front(), run, clipSize);
        // Removed only after Show, which works on a reference to the front entry. It goes even if
        // nothing was shown, so it can't block the queue.
        m_pickedItems.pop_front();
    }
    m_pickedItemTip.ManualUpdate(dt);
    m_pickedCashTip.ManualUpdate(dt);
}

void PickupTips::Show(const Player::PickedItem& item, const ks::LevelStates& run, int clipSize) {
    using enum ks::Pickable::Type;
    switch (item.type) {
        // The count is in clips and the tip shows rounds: 2 clips of 30 show 60.
        case Ammo: return ShowTip(m_pickedItemTip, AmmoPicture(item.count), item.count * clipSize);
        case Grenade: return ShowTip(m_pickedItemTip, m_params._GrenadeTipImage, item.count);
        case FirstAidKit: return ShowTip(m_pickedItemTip, m_params._MedKitTipImage, item.count);
        case Food:
            // In this goal food gets no tip, though its entry still uses up a turn.
            if (m_levelType != LevelType::Collect_Survival)
                ShowTip(m_pickedItemTip, m_params._FoodTipImage, item.count);
            return;
        case Cash: return ShowTip(m_pickedCashTip, CashPicture(item.count), item.count);
        // Uses the run's total when the tip appears, not the item's count, so two boxes queued
        // together can both show the later total.
        case Random: return ShowBox(run.randomBoxPicked());
        case None: return;
    }
}

void PickupTips::ShowBox(int boxesPicked) {
    const int slots = ksi::App::account().backpackSlotCount();
    // With 4 slots, the fourth box shows "4/4" with the usual picture and the fifth "4/4" with the
    // full one.
    ShowTip(m_pickedItemTip, boxesPicked > slots ? m_params._BackpackFullTipImage : m_params._RandomTipImage, 0,
            fmt::format("{}/{}", std::min(boxesPicked, slots), slots));
}

ui::Style_Image PickupTips::AmmoPicture(int clips) const {
    if (clips == 1) return m_params._PickedItemTip._Image._Image;
    if (clips == 2) return m_params._Ammo2TipImage;
    if (clips == 3) return m_params._Ammo3TipImage;
    // Any count but 1 to 3 is reported, and the empty picture returned makes ShowTip skip it.
    ksi::App::Error(fmt::format("invalid pickable ammo count {}", clips));
    return {};
}

ui::Style_Image PickupTips::CashPicture(int amount) const {
    // A bonus that isn't set matches no amount. If two bonuses have the same amount, the first one
    // tested wins.
    const auto matches = [amount](const ks::Pickable* pickup) { return pickup && pickup->amount == amount; };
    if (matches(m_params._Cash1Bonus)) return m_params._PickedCashTip._Image._Image;
    if (matches(m_params._Cash2Bonus)) return m_params._Cash2TipImage;
    if (matches(m_params._Cash3Bonus)) return m_params._Cash3TipImage;
    ksi::App::Error(fmt::format("invalid cash amount {}", amount));
    return {};
}

}  // namespace hud
