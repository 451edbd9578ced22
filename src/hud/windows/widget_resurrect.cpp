/*
 * Offers a resurrection, free or for a price, until the time handed to ManualUpdate has used up
 * the countdown. Init builds the button, timer and box count, and RunOut puts a disabled button in
 * place of the live one. A null m_resurrectButton is the mark of an offer that is over or was
 * never made, and resurrectTimerComplete reports just that.
 */
#include "hud/windows/widget_resurrect.h"

#include <fmt/core.h>

#include <cmath>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/ksi_app.h"
#include "hud/hud_events.h"
#include "menu/shop/shop_params.h"

namespace {

constexpr float LONGEST_SHOWN_TIME = 10;

}  // namespace

void Widget_Resurrect::Init(ks::ShopItemBase* item, int boxesPicked, int countDownTime, const ui::InspectorPos& pos,
                            const ui::Rect& parent, ui::Layer* layer) {
    m_time = countDownTime;
    if (!item || !item->valid() || !InitWidget(pos, parent, layer)) return;
    CreateImage(item->shopIcon(), _ItemIconPos);
    if (ks::ShopHelpers::GetType(item) != ks::ShopHelpers::ItemType::Adrenaline) return;

    CreateOffer(*item);
    m_timer = CreateNumber(0, _Timer);
    if (boxesPicked > 0) {
        m_box = CreateImage(_RandomBoxImage);
        m_boxCount = CreateNumber(boxesPicked, _RandomBoxCount);
    }
    // A step of zero fills in the timer before the first frame, and ends the offer at once if the
    // countdown starts at zero or less.
    ManualUpdate(0);
}

void Widget_Resurrect::CreateOffer(ks::ShopItemBase& item) {
    const ks::Account& account = ksi::App::account();
    const int freeCount = account.freeResurectCount();
    // A free resurrection comes before the price, so it can be taken with no money at all. Without
    // either, the button still works but sends NOT_ENOUGH_MONEY, which the defeat window answers
    // with a dialog.
    const bool affordable = freeCount > 0 || account.money().Enough(item.price());
    m_resurrectButton = CreateButton(
        _ButtonResurrect, affordable ? ui::Event(hud::events::RESURRECT, ItemToBuy{&item, this}) : NOT_ENOUGH_MONEY);

    if (freeCount > 0) {
        CreateImage(_VipIcon);
        CreateText(fmt::format("X{} FREE", freeCount), _FreeResurrectCount);
    } else {
        CreateMoney(item.price(), false, {._Pos = _PricePos});
    }
}

void Widget_Resurrect::ManualUpdate(float dt) {
    m_time -= dt;
    if (!m_resurrectButton) return;
    if (m_time <= 0) return RunOut();
    // Cut down, not rounded: 12.4 seconds show as 10, 9.9 as 9 and 0.5 as 0.
    m_timer->setValue(engine::TruncateToInt(std::min(m_time, LONGEST_SHOWN_TIME)));
    if (m_box) PulseBox();
}

void Widget_Resurrect::RunOut() {
    m_resurrectButton->setEnabled(false);
    // Clearing the member makes later calls of ManualUpdate return early, so RunOut happens once.
    std::exchange(m_resurrectButton, nullptr)->setVisible(false);
    CreateButton(_ButtonResurrectTimeOut, {})->setEnabled(false);
    m_timer->setVisible(false);
    if (!m_box) return;
    m_box->setVisible(false);
    m_boxCount->setVisible(false);
}

void Widget_Resurrect::PulseBox() {
    const float depth = _RandomBoxAmp * ui::UI::GetScaleV(_RandomBoxImage._Position._Scale);
    // The absolute value gives two pulses for each full sine wave. With a _RandomBoxFreq of 2, the
    // inset is zero at 0.5 seconds and deepest at 0.25.
    const float inset = std::abs(std::sin(m_time * engine::PI * _RandomBoxFreq)) * depth;
    m_box->SetRect(ui::UI::GrowRect(m_box->rect(), -inset, -inset));
}
