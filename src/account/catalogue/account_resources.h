#pragma once

#include <vector>

#include "account/money.h"
#include "account/rewards/random_items.h"

namespace ks {
class Grenade;
class Level;
class Mission;
class Suit;
class Weapon;
}  // namespace ks

// The authored tables that the profile reads. A missing one switches its feature off.

/// What a new player starts with.
class AccountInspector : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/NewPlayerParams";

    ks::Money::Inspector _Money;
    engine::Ref<ks::Weapon> _Weapon;
    engine::Ref<ks::Grenade> _Grenade;
    int _GrenadeCount = 0;
    int _BatteryCount = 0;
    engine::Ref<ks::Suit> _Suit;
    engine::Ref<ks::Level> _Level;
    engine::Ref<ks::Mission> _Mission;
    AUTHORED_FIELDS(_Money, _Weapon, _Grenade, _GrenadeCount, _BatteryCount, _Suit, _Level, _Mission)
};

/// What the boxes picked up in a run may hold.
class AccountBackpackInspector : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/BackpackRandomItems";

    std::vector<ks::InspectorRandomItems::Item> _Items;
    AUTHORED_FIELDS(_Items)
};

/// The prizes of the daily challenge. The first weights draw what is won, the second what the other picks show.
class DailyChallenge : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/DailyChallenge";

    ks::InspectorRandomItems _Bonuses;
    float _WeaponProbability = 0;      ///< That a pick wins a weapon.
    float _WeaponShopProbability = 0;  ///< That one of the picks not taken shows a weapon.
    AUTHORED_FIELDS(_Bonuses, _WeaponProbability, _WeaponShopProbability)
};

/// The levels that lend the player gear, offered one at a time in this order.
class AccountSpecialLevels : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/SpecialLevels";

    std::vector<engine::Ref<ks::Level>> _SpecialLevels;
    AUTHORED_FIELDS(_SpecialLevels)
};

/// The timed offers, each made once, in this order.
class SpecialOffers : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/SpecialOffers";

    struct Offer {
        engine::Ref<ks::ShopItemBase> _Offer;
        float _OfferTime = 0;  ///< Hours.
        AUTHORED_FIELDS(_Offer, _OfferTime)
    };

    std::vector<Offer> _Offers;
    float _OffersInterval = 0;  ///< Hours between two offers.
    AUTHORED_FIELDS(_Offers, _OffersInterval)
};

/// What watching an advert may earn.
class AccountWatchRewards : public engine::Component {
public:
    static constexpr auto RESOURCE = "Common/WatchRewards";

    engine::Ref<ks::ShopItemBase> _CoinsReward;
    std::vector<engine::Ref<ks::ShopItemBase>> _Rewards;
    AUTHORED_FIELDS(_CoinsReward, _Rewards)
};
