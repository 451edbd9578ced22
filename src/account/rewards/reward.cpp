#include "account/rewards/reward.h"

#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/consumables.h"
#include "engine/scene/game_object.h"

namespace ks {

Reward::Reward(const InspectorReward& authored) : m_money(authored._Money) {
    const auto& [item, count] = authored._Item;
    if (!item) return;

    if (auto* entry = item->GetComponent<ShopItemBase>()) {
        m_item = entry;
        Describe(ItemType::ShopItem, entry->title(), entry->shopIcon(), count);
    } else if (const auto* grenade = item->GetComponent<Grenade>()) {
        SetConsumable(ItemType::Grenade, *grenade, count);
    } else if (const auto* medic = item->GetComponent<Medic>()) {
        switch (medic->_Type) {
            case Medic::Type::FirstAidKit: SetConsumable(ItemType::FirstAidKit, *medic, count); break;
            case Medic::Type::Adrenaline: SetConsumable(ItemType::Adrenaline, *medic, count); break;
            default: break;  // a kind this build does not know is given as nothing, not as a first-aid kit
        }
    } else if (const auto* battery = item->GetComponent<Battery>()) {
        SetConsumable(ItemType::Battery, *battery, count);
    }
}

ShopItemBase* Reward::item() const { return m_item; }

void Reward::SetConsumable(ItemType type, const PrefabUID& item, int count) {
    const ShopItem* entry = ShopHelpers::GetItem(item.prefabUID());
    if (!entry) return;
    m_itemUID = item.prefabUID();
    // The catalogue's own words and picture: a store's title would name a pack, not the item.
    Describe(type, entry->_Name, entry->_ShopIcon, count);
}

void Reward::Describe(ItemType type, std::string name, ui::Style_Image icon, int count) {
    m_itemType = type;
    m_itemName = std::move(name);
    m_itemIcon = std::move(icon);
    m_itemCount = count;
}

}  // namespace ks
