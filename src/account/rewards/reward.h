#pragma once

#include <string>

#include "account/money.h"
#include "core/uid.h"
#include "engine/scene/component.h"
#include "ui/styles.h"

namespace ks {

class PrefabUID;
class ShopItemBase;

/// A reward as it is authored on levels, check points and missions: money and one item with a count.
struct InspectorReward {
    struct InspectorRewardItem {
        /// Any component of the item's template. Only grenades, first-aid kits and batteries are paid out, and only
        /// when their object carries no shop entry.
        engine::Ref<engine::Component> _Item;
        int _Count = 0;
        AUTHORED_FIELDS(_Item, _Count)
    };

    Money::Inspector _Money;
    InspectorRewardItem _Item;
    AUTHORED_FIELDS(_Money, _Item)
};

/// An authored reward resolved against the catalogue, ready to be shown or paid by `Account::CollectReward`.
class Reward {
public:
    enum class ItemType { None, Grenade, FirstAidKit, Adrenaline, Battery, ShopItem };

    Reward() = default;
    explicit Reward(const InspectorReward& authored);

    Money money() const { return m_money; }
    /// The entry, for the kind ShopItem only.
    ShopItemBase* item() const;
    ItemType itemType() const { return m_itemType; }
    const std::string& itemName() const { return m_itemName; }
    const UID& itemUID() const { return m_itemUID; }
    int itemCount() const { return m_itemCount; }
    ui::Style_Image itemIcon() const { return m_itemIcon; }

private:
    void SetConsumable(ItemType type, const PrefabUID& item, int count);
    void Describe(ItemType type, std::string name, ui::Style_Image icon, int count);

    Money m_money;
    engine::Ref<ShopItemBase> m_item;
    std::string m_itemName;
    ui::Style_Image m_itemIcon;
    ItemType m_itemType = ItemType::None;
    UID m_itemUID;
    int m_itemCount = 0;
};

}  // namespace ks
