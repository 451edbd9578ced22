/*
 * Hands the account's component types to the engine's component registry, through one function of
 * independent calls: the catalogue root and its settings first, then what the shop sells, then the
 * catalogue entries. Registration needs the complete types, hence the long list of includes. A
 * component class added to the account needs its own line here.
 */
#include "account/components.h"

#include "account/catalogue/account_resources.h"
#include "account/catalogue/achievement.h"
#include "account/catalogue/daily_bonus.h"
#include "account/catalogue/fun_item.h"
#include "account/catalogue/global_params.h"
#include "account/catalogue/items.h"
#include "account/catalogue/leaderboard.h"
#include "account/catalogue/mission.h"
#include "account/shop/special_offer_shop_item.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "engine/audio/audio_clip.h"
#include "engine/authoring/component_registry.h"
#include "level/level.h"
#include "level/location.h"
#include "ui/fonts.h"

namespace ks {

void RegisterAccountComponents() {
    using engine::RegisterComponent;

    RegisterComponent<GlobalParams>();
    RegisterComponent<AccountInspector>();
    RegisterComponent<AccountBackpackInspector>();
    RegisterComponent<AccountSpecialLevels>();
    RegisterComponent<AccountWatchRewards>();
    RegisterComponent<DailyChallenge>();
    RegisterComponent<SpecialOffers>();

    RegisterComponent<ShopItem>();
    RegisterComponent<StoreProduct>();
    RegisterComponent<SpecialOfferShopItem>();

    RegisterComponent<Achievement>("KS_Achievement");
    RegisterComponent<Backpack>();
    RegisterComponent<DailyBonus>();
    // Inside this namespace the plain name finds `ks::FunItem`, while the leading `::` below picks
    // the global class. The explicit name tells the two registrations apart.
    RegisterComponent<FunItem>("KS_FunItem");
    RegisterComponent<::FunItem>();
    RegisterComponent<Leaderboard>();
    RegisterComponent<Mission>();
    RegisterComponent<SpecialItem>();
    RegisterComponent<WeaponUpgrade>();
}

}  // namespace ks
