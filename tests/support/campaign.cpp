#include "support/campaign.h"

#include <fmt/format.h>

#include <array>

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "engine/assets/resources.h"

namespace test {
namespace {

constexpr int LEVELS_IN_LOCATION = 8;
constexpr std::array LOCATIONS{"Downtown", "Overpass", "Park", "Heights", "Dump"};

}  // namespace

std::vector<CampaignLevel> LevelsWithAnEnd() {
    std::vector<CampaignLevel> levels;
    for (int i = 0; i < LEVELS_IN_LOCATION * std::ssize(LOCATIONS); ++i) {
        levels.push_back({fmt::format("Levels/{}/level{:02}", LOCATIONS[i / LEVELS_IN_LOCATION], i + 1), i});
    }
    for (const char* name : {"daily", "special_thumper", "special_armour", "special_shocker"}) {
        levels.push_back({fmt::format("Levels/Events/{}", name), 10});
    }
    return levels;
}

std::vector<CampaignLevel> EndlessLevels() {
    std::vector<CampaignLevel> levels;
    for (const char* kind : {"distance", "kill", "collect", "noWeapon", "cash", "backpack"}) {
        levels.push_back({fmt::format("Levels/Survival/survival_{}", kind), 16});
    }
    for (const char* kind : {"distance", "kill"})
        levels.push_back({fmt::format("Levels/Events/tournament_{}", kind), 10});
    return levels;
}

void GearUp(int levelsWon) {
    constexpr std::pair<int, const char*> PURCHASES[] = {
        {5, "streetNine"}, {12, "sawnOff"}, {18, "additionalHealth"}, {22, "desertHawk"}, {32, "peacemaker"}};
    for (const auto& [after, entry] : PURCHASES) {
        if (levelsWon >= after)
            App::account().AddShopItem(engine::Resources::Load<ks::ShopItem>(fmt::format("Catalogue/Shop/{}", entry)));
    }
    App::account().SetFirstAidKit(2 + levelsWon / LEVELS_IN_LOCATION);
}

}  // namespace test
