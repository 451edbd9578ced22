#pragma once

#include <string>
#include <vector>

#include "account/money.h"
#include "core/prefab_uid.h"
#include "ui/styles.h"

namespace ks {

/// What the shop, rewards and offers know of a catalogue entry: what it gives, what it costs and how it is shown.
/// The base answers describe an entry that is not valid.
class ShopItemBase : public engine::Component {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };
    enum class SubscriptionType { None, Weekly, Monthly };

    virtual bool valid() const { return false; }
    virtual std::string productID() const { return {}; }
    virtual ProductType productType() const { return ProductType::Consumable; }
    virtual SubscriptionType subscriptionType() const { return SubscriptionType::None; }
    /// The shop does not list it.
    virtual bool hidden() const { return false; }
    /// Offered only to players who never bought a store product.
    virtual bool nonPaidOnly() const { return false; }

    /// Sold by the platform's store rather than for game money.
    virtual bool inApp() const { return false; }
    /// The store has reported the product.
    virtual bool inApp_valid() const { return false; }
    virtual std::string inApp_productID() const { return {}; }
    virtual std::string inApp_price() const { return {}; }
    virtual int inApp_priceInUSDCents() const { return 0; }
    virtual double inApp_productPrice() const { return 0; }
    virtual std::string inApp_productCurrency() const { return {}; }

    virtual Money price() const { return {}; }
    /// The money it gives.
    virtual Money money() const { return {}; }
    virtual int itemCount() const { return 0; }
    /// Empty where there is no such item.
    virtual UID GetItemUID(int /*index*/) const { return {}; }
    virtual int GetItemAmount(int /*index*/) const { return 0; }

    virtual std::string title() const { return {}; }
    virtual std::string description() const { return {}; }
    virtual std::string description2() const { return {}; }
    virtual ui::Style_Image shopIcon() const { return {}; }
    virtual ui::Style_Image shopBanner() const { return {}; }
    virtual ui::Style_Image shopAbilityIcon() const { return {}; }

    bool consumable() const { return productType() == ProductType::Consumable; }
    bool nonConsumable() const { return productType() == ProductType::NonConsumable; }
    bool subscription() const { return productType() == ProductType::Subscription; }
};

/// An authored catalogue entry, listed in `GlobalParams::_ShopItems` and sold for game money.
class ShopItem : public ShopItemBase {
public:
    struct Item {
        engine::Ref<PrefabUID> _Item;
        int _Amount = 1;
        AUTHORED_FIELDS(_Item, _Amount)
    };

    std::string _ProductID;
    ProductType _ProductType = ProductType::Consumable;
    SubscriptionType _SubscriptionType = SubscriptionType::None;
    bool _Hidden = false;
    bool _NonPaidOnly = false;
    std::vector<Item> _Items;
    Money::Inspector _Money;
    Money::Inspector _Price;
    ui::Style_Image _ShopIcon;
    ui::Style_Image _ShopBanner;
    ui::Style_Image _AbilityIcon;
    std::string _Name;
    std::string _Description1;
    std::string _Description2;
    AUTHORED_FIELDS(_ProductID, _ProductType, _SubscriptionType, _Hidden, _NonPaidOnly, _Items, _Money, _Price,
                    _ShopIcon, _ShopBanner, _AbilityIcon, _Name, _Description1, _Description2)

    bool valid() const override { return true; }
    std::string productID() const override { return _ProductID; }
    ProductType productType() const override { return _ProductType; }
    SubscriptionType subscriptionType() const override { return _SubscriptionType; }
    bool hidden() const override { return _Hidden; }
    bool nonPaidOnly() const override { return _NonPaidOnly; }

    Money price() const override { return Money(_Price); }
    Money money() const override { return Money(_Money); }
    int itemCount() const override { return static_cast<int>(_Items.size()); }
    UID GetItemUID(int index) const override;
    int GetItemAmount(int index) const override;

    std::string title() const override { return _Name; }
    std::string description() const override { return _Description1; }
    std::string description2() const override { return _Description2; }
    ui::Style_Image shopIcon() const override { return _ShopIcon; }
    ui::Style_Image shopBanner() const override { return _ShopBanner; }
    ui::Style_Image shopAbilityIcon() const override { return _AbilityIcon; }

private:
    bool HasItem(int index) const;
};

}  // namespace ks

using ShopItem = ks::ShopItem;
