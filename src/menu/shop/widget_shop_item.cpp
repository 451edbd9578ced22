/*
 * Builds the card of one catalogue entry and keeps its upgrade timer running. Init stores the
 * entry and its single item first, because the methods that follow read them, then builds either
 * an offer's tile or a normal card. For a normal card, CreateActions picks the buttons by item
 * type and ownership and hands back the background to draw. Buttons and tile send events made by
 * EventOfCard, and the account is only read here, so a change in ownership shows once the card is
 * built again.
 */
#include "menu/shop/widget_shop_item.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/special_offer_shop_item.h"
#include "actors/equipment/weapon_model.h"
#include "core/app.h"
#include "menu/shop/shop_params.h"
#include "online/ads/video_shop_item.h"

namespace {

using ks::ShopHelpers;
using ItemType = ShopHelpers::ItemType;
using Currency = ui::MoneyControl::InspectorParams::Type;

// Entries sold for the game's own money are always on sale; a store product is only while its
// store data is valid.
bool IsOnSale(const ks::ShopItemBase& entry) { return !entry.inApp() || entry.inApp_valid(); }

// True if at least one parameter can still go up. Indices start at 0, so with 5 steps index 3
// leaves one more (4 < 5) and index 4 leaves none. Parameters that the weapon lacks are passed
// over.
bool HasStepsLeft(const ks::WeaponState& state) {
    for (int i = 0; i < ks::WeaponState::PARAM_COUNT; ++i) {
        const auto type = static_cast<ks::WeaponState::ParamType>(i);
        const ks::Weapon::Param* param = state.GetParamByType(type);
        if (param && state.GetCurrentUpgradeIndex(type) + 1 < param->_UpgradeCount) return true;
    }
    return false;
}

}  // namespace

void Widget_Shop_Item::Init(ks::ShopItemBase* entry, ViewType view, const ui::InspectorPos& pos, const ui::Rect& parent,
                            ui::Layer* layer) {
    if (!layer) return;
    // Set before the entry is checked, so that a card without a valid entry still takes up its
    // place.
    SetArea(layer, ui::UI::CalcRelativeRect(pos, _Width, _Height, parent));
    if (!entry || !entry->valid()) return;
    m_entry = entry;
    if (ShopHelpers::IsSingleItem(entry)) m_item = entry->GetItemUID(0);
    // Leaves here with the tile alone: an offer gets no buttons, price or texts from this card.
    if (const auto* offer = dynamic_cast<SpecialOfferShopItem*>(entry)) return CreateOfferTile(*offer);

    // CreateActions runs before the image is made, since its answer is the background.
    CreateImage(CreateActions(view));
    CreateImages(_Images);
    CreateImage(entry->shopIcon(), _ItemIconPos);
    CreateImage(entry->shopBanner(), _ItemBannerPos);
    CreateImage(entry->shopAbilityIcon(), _ItemAbitityIconPos);
    if (IsOnSale(*entry)) CreateDescription();
}

// Once no weapon is being upgraded, the timer and its icon are hidden and let go, so later calls
// return at the first line. Buttons and cells stay as they were built.
void Widget_Shop_Item::ManualUpdate() {
    if (!m_upgradeTimer) return;
    m_upgradeTimer->Update();
    if (App::account().upgradingWeapon()) return;
    std::exchange(m_upgradeTimer, nullptr)->setVisible(false);
    if (m_upgradeTimerIcon) std::exchange(m_upgradeTimerIcon, nullptr)->setVisible(false);
}

// The touch delegates hold a bare pointer to this card, so they must stop being called before it
// goes.
void Widget_Shop_Item::ManualDestroy() {
    // The transmitter stays on the layer, which may outlive the card.
    if (m_offerTouches) m_offerTouches->setEnabled(false);
    m_onTouch = false;
}

// The event carries the entry and the card itself, so that a handler can tell what was chosen and
// where.
ui::Event Widget_Shop_Item::EventOfCard(const char* name) const {
    return {name, ItemToBuy{m_entry, GetComponent<Widget>()}};
}

/// The whole card is the tile's touch area, without the growth that buttons get on small screens, which would reach
/// over the tabs above the strip.
void Widget_Shop_Item::CreateOfferTile(const SpecialOfferShopItem& offer) {
    CreateImage(offer._OfferShopImage);
    CreateImage(offer._OfferShopBanner);
    CreateImage(offer.GetOfferShopDiscountBanner());
    // Reads the card's rectangle at each touch, not once at creation, so the area follows a card
    // that has been moved.
    const auto inside = [this](int x, int y) { return GetRect().Contains(engine::Vec2(x, y)); };
    m_offerTouches = layer()->CreateEventTransmitter({
        .onTouchBeginDelegate = [this, inside](int x, int y) { return m_onTouch = inside(x, y); },
        .onTouchMoveDelegate = [this](int, int) { return m_onTouch; },
        .onTouchEndDelegate =
            [this, inside](int x, int y) {
                // A touch that began elsewhere is left to others. One that began here is consumed
                // and the flag cleared wherever it ends, but only an end inside the card counts as
                // a tap.
                if (!std::exchange(m_onTouch, false)) return false;
                if (inside(x, y)) {
                    layer()->FireEvent(EventOfCard("offerTapped_shopItemWidget"));
                    ui::UI::PlaySound(App::globalParams()._GUI._ButtonSound);
                }
                return true;
            },
        .onTouchAbortDelegate = [this](int, int) { return std::exchange(m_onTouch, false); },
    });
}

// Where the texts go depends on the item: a weapon has its description only until it is owned, and
// a suit without a second text has its first one in the second's place.
void Widget_Shop_Item::CreateDescription() const {
    CreateText(m_entry->title(), _ItemNamePos);
    const ItemType type = ShopHelpers::GetType(m_item);
    if (type == ItemType::Weapon) {
        if (!App::account().HasWeapon(m_item)) CreateText(m_entry->description(), _AlternativeDecription1Pos);
    } else if (type == ItemType::Suit && m_entry->description2().empty()) {
        CreateText(m_entry->description(), _Decription2Pos);
    } else {
        CreateText(m_entry->description(), _Decription1Pos);
        CreateText(m_entry->description2(), _Decription2Pos);
    }
}

const Widget_Shop_Item::Picture& Widget_Shop_Item::CreateActions(ViewType view) {
    const ks::Account& account = App::account();
    // Tested before the item type, because a video entry is recognised by its class and pays out
    // money.
    if (const auto* video = dynamic_cast<AdColonyShopItem*>(m_entry.get())) {
        const bool available = video->available();
        CreateButton(available ? _ButtonWatch : _ButtonWatchUnavailable, EventOfCard("buy_item"));
        if (available) CreateAmount(video->money());
        return _Background;
    }
    switch (ShopHelpers::GetType(m_item)) {
        case ItemType::Weapon: return CreateWeaponActions(view);
        case ItemType::Backpack: return CreateBackpackActions();
        case ItemType::Suit:
            return CreateWearableActions(account.HasSuit(m_item), account.IsSuitEquipped(m_item), false);
        case ItemType::FunItem:
            return CreateWearableActions(account.HasFunItem(m_item), account.IsFunItemEquipped(m_item), true);
        case ItemType::WeaponUpgrade:
            return CreateWearableActions(account.HasWeaponUpgrade(m_item), account.IsWeaponUpgradeEquipped(m_item),
                                         true);
        default:
            // Packs of money come here, as do bundles, whose `m_item` is empty. The amount is what
            // the player receives; the price is added by CreatePurchase.
            if (m_entry->money() != ks::Money::ZERO) CreateAmount(m_entry->money());
            return CreatePurchase();
    }
}

// Not owned gives the purchase, owned gives Equip, and equipped gives Unequip only if `removable`.
// Suits and weapons pass false, so an equipped one has no button from here.
const Widget_Shop_Item::Picture& Widget_Shop_Item::CreateWearableActions(bool owned, bool equipped,
                                                                         bool removable) const {
    if (!owned) return CreatePurchase();
    if (!equipped) CreateButton(_ButtonEquip, EventOfCard("equip_item"));
    if (equipped && removable) CreateButton(_ButtonUnequip, EventOfCard("unequip_item"));
    return equipped ? _BackgroundEquipped : _BackgroundBought;
}

const Widget_Shop_Item::Picture& Widget_Shop_Item::CreateWeaponActions(ViewType view) {
    const ks::Weapon* weapon = ShopHelpers::GetWeapon(m_item);
    const ::Weapon* model = weapon ? weapon->LoadWeapon() : nullptr;
    const ks::WeaponState* owned = App::account().GetWeaponState(m_item);
    // A weapon that is not owned gets a state without upgrades, so its rows show what the player
    // would start with.
    const ks::WeaponState state = owned ? *owned : ks::WeaponState(weapon, ks::WeaponState::Upgrades());
    if (model) {
        CreateRow("DAMAGE", CellsOf(state, ParamType::Damage, DamageCellOf(*model)), _Damage);
        CreateRow("HEADSHOT", CellsOf(state, ParamType::Accuracy, _ParamCellFilled), _Accuracy);
        CreateRow("RANGE", CellsOf(state, ParamType::Range, _ParamCellFilled), _Range);
        CreateRow("CLIP", CellsOf(state, ParamType::Clip, _ParamCellFilled), _Clip);
    }
    if (!owned) return CreatePurchase();
    // Stands after the rows and before the buttons, so the upgrade window shows an owned weapon's
    // cells and nothing to press.
    if (!model || view == ViewType::Upgrade) return _BackgroundBought;

    if (HasStepsLeft(state)) CreateButton(_ButtonUpgrade, EventOfCard("upgrade_weapon"));
    CreateUpgradeTimer(view);
    return CreateWearableActions(true, App::account().IsWeaponEquipped(m_item), false);
}

const Widget_Shop_Item::Picture& Widget_Shop_Item::CreateBackpackActions() const {
    CreateButton(_ButtonUpgrade, EventOfCard("upgradeBackpack"));
    // One cell for each slot of the full backpack: with 3 slots owned out of 5, three filled cells
    // and then two empty ones.
    Cells cells(App::account().backpackSlotCount(), _ParamCellFilled);
    cells.resize(App::globalParams()._Backpack.size(), _ParamCellEmpty);
    CreateRow("", cells, _BackpackSlots1);
    return _BackgroundEquipped;
}

// Only a store product can be off sale; it then has a disabled button without an event and "-" as
// its price.
const Widget_Shop_Item::Picture& Widget_Shop_Item::CreatePurchase() const {
    if (IsOnSale(*m_entry)) {
        CreateButton(_ButtonBuy, EventOfCard(m_entry->inApp() ? "buy_product" : "buy_item"));
    } else {
        CreateButton(_ButtonBuyUnavailable, {})->setEnabled(false);
    }
    if (m_entry->inApp()) {
        CreateText(IsOnSale(*m_entry) ? m_entry->inApp_price() : "-", _Price);
    } else {
        // A price in coins takes precedence: an entry priced at 100 cash and 5 coins shows 5 coins
        // alone.
        const ks::Money price =
            m_entry->price().coins() > 0 ? ks::Money(0, m_entry->price().coins()) : m_entry->price();
        CreateMoney(price, App::account().money().Insufficient(price), {._Pos = _PricePos});
    }
    return _Background;
}

// Shows one currency, cash if there is some and coins otherwise.
void Widget_Shop_Item::CreateAmount(const ks::Money& amount) const {
    const bool isCash = amount.cash() > 0;
    CreateMoney(isCash ? amount.cash() : amount.coins(), {._Pos = _CashCoinsAmountPos,
                                                          ._Type = isCash ? Currency::Cash : Currency::Coins,
                                                          ._Style = ks::ui::MoneyStyles::Style::Big});
}

// Only the card of the weapon under upgrade gets a timer, and having one is what makes
// ManualUpdate do any work.
void Widget_Shop_Item::CreateUpgradeTimer(ViewType view) {
    const auto upgrade = App::account().upgradingWeapon();
    if (!upgrade || upgrade->weaponUID() != m_item) return;
    m_upgradeTimer = CreateTimer(upgrade->timeLeft(), view == ViewType::Shop ? _UpgradeTimer : _UpgradeTimerProgress);
    m_upgradeTimerIcon = CreateImage(view == ViewType::Shop ? _UpgradeTimerIcon : _UpgradeTimerIconProgress);
}

// The first match wins, and a weapon of none of these classes gets the plain cell.
const ui::Style_Image& Widget_Shop_Item::DamageCellOf(const ::Weapon& model) const {
    if (dynamic_cast<const Freezer*>(&model)) return _ParamCellFilledBlue;
    if (dynamic_cast<const StakeGun*>(&model)) return _ParamCellFilledStake;
    const bool hitsMany = dynamic_cast<const Shotgun*>(&model) || dynamic_cast<const GrenadeLauncher*>(&model) ||
                          dynamic_cast<const MachineGun*>(&model);
    return hitsMany ? _ParamCellFilledYellow : _ParamCellFilled;
}

// One cell per step, from index 0. With 6 steps, initial upgrade 1 and current index 3, steps 0
// and 1 are `filled`, 2 and 3 bought, 4 and 5 empty. A parameter that the weapon lacks adds no
// steps.
Widget_Shop_Item::Cells Widget_Shop_Item::CellsOf(const ks::WeaponState& state, ParamType type,
                                                  const ui::Style_Image& filled) const {
    Cells cells;
    const ks::Weapon::Param* param = state.GetParamByType(type);
    for (int step = 0; param && step < param->_UpgradeCount; ++step) {
        const bool reached = step <= state.GetCurrentUpgradeIndex(type);
        cells.push_back(step <= param->_InitialUpgrade ? filled : reached ? _ParamCellBought : _ParamCellEmpty);
    }
    const int extra = state.GetExtraUpgradeIndex(type);
    // Extra steps count only while the weapon is equipped. Two of them add a plus and two yellow
    // cells after the normal ones.
    if (extra > 0 && App::account().IsWeaponEquipped(m_item)) {
        cells.push_back(_ParamCellPlus);
        cells.insert(cells.end(), extra, _ParamCellFilledYellow);
    }
    return cells;
}

// With `_ParamDist` 20 and a position at X 100, the label is placed at 90 and the first cell at
// 110.
void Widget_Shop_Item::CreateRow(const std::string& label, const Cells& cells, const ui::InspectorPos& pos) const {
    ui::InspectorPos next = pos.Moved(-_ParamDist / 2, 0);
    if (!label.empty()) {
        Text text = _ParamLabel;
        text._Pos = next;
        text._Pos._HAlign = ui::HAlign::Left_R;
        CreateText(label, text);
    }
    next._X += _ParamDist;
    for (const ui::Style_Image& cell : cells) {
        // An unset style is skipped without leaving a gap.
        if (!cell) continue;
        CreateImage(cell, next);
        // One less than the width, so that neighbouring cells overlap by one unit.
        next._X += cell._Width - 1;
    }
}
