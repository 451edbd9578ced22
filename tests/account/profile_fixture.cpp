/*
 * Builds a small game catalogue as JSON files in a folder of its own and drives an account through
 * it for tests. `TestCatalogue` gathers items and shop entries as text, expands the short paths in
 * them, writes the files and then adds the folder as a resource root. `ProfileTest` starts the
 * services and offers steps that tests combine: saving and reloading, letting time pass, and
 * playing levels. The catalogue's names and amounts are tied together by path, so a renamed item
 * must be renamed wherever a text refers to it.
 */
#include "profile_fixture.h"

#include <fmt/format.h>

#include <limits>

#include "support/services.h"

namespace test {
namespace {

// Length of the chain level1 to level22, in which each level opens the next.
constexpr int LEVEL_COUNT = 22;

/// Collects one-component templates for one file.
class Templates {
public:
    explicit Templates(std::string path) : m_path(std::move(path)) {}

    void Add(const std::string& name, const std::string& component, const std::string& fields) {
        // Doubled braces are how fmt writes a single one, so this yields `"cap": {"components":
        // {"KS_FunItem": {...}}}`.
        m_templates.push_back(fmt::format(R"("{}": {{"components": {{"{}": {{{}}}}}}})", name, component, fields));
        // Kept with its quotes, so that `paths` can join the entries straight into a JSON array.
        m_paths.push_back(fmt::format(R"("{}/{}")", m_path, name));
    }

    /// With an identifier of its own.
    void AddItem(const std::string& name, const std::string& component, const std::string& fields = {}) {
        // The last part is the number of templates added so far, by `Add` as well: pistol gets 0
        // and broken, the third, gets 2. Identifiers are therefore unique only within one
        // `Templates`, and inserting an item shifts those after it.
        const ks::UID uid(1, 2, 3, static_cast<int>(m_templates.size()));
        // The comma is written only when fields follow, since JSON allows none at the end.
        Add(name, component,
            fmt::format(R"("m_ids": "{}"{}{})", uid.GetAsString(), fields.empty() ? "" : ", ", fields));
    }

    std::string paths() const { return fmt::format("[{}]", fmt::join(m_paths, ", ")); }
    std::string json() const { return fmt::format(R"({{"templates": {{{}}}}})", fmt::join(m_templates, ",\n")); }

private:
    std::string m_path;
    std::vector<std::string> m_templates;
    std::vector<std::string> m_paths;
};

/// In the texts below, @ stands for the folder of items and % for that of shop entries.
std::string Expand(std::string_view text) {
    std::string expanded;
    // "@level2" becomes "Test/Items/level2". The replacement is blind to context, so no text may
    // use either sign for anything else.
    for (const char c : text) expanded += c == '@' ? "Test/Items/" : c == '%' ? "Test/Shop/" : std::string(1, c);
    return expanded;
}

void AddGear(Templates& items) {
    // Shared by pistol and rifle, whose damage starts at upgrade 2 of 6.
    const std::string steps = R"("_UpdradeCost": {"_Cash": 100, "_Coins": 5}, "_Range": {"_UpgradeCount": 5},
        "_Accuracy": {"_UpgradeCount": 5}, "_Damage": {"_UpgradeCount": 6, "_InitialUpgrade": 2})";
    items.AddItem("pistol", "KS_Weapon", steps + R"(, "_UpgradeTime": 30, "_WeaponID": "pistol")");
    // Goes through `Add` because it brings a fixed identifier; `AddItem` would write a second
    // `m_ids`.
    items.Add("rifle", "KS_Weapon", steps + R"(, "_UpgradeTime": 250, "m_ids": "3866d7e0.463f6062.44c92b97.8162ea78")");
    // Its clip starts at upgrade 2 although it has only 1.
    items.AddItem("broken", "KS_Weapon", R"("_Clip": {"_UpgradeCount": 1, "_InitialUpgrade": 2})");
    items.AddItem("jacket", "Suit_Default");
    items.AddItem("goldSuit", "Suit_MegaReward");
    items.AddItem("grenade", "Grenade");
    items.AddItem("kit", "Medic");
    items.AddItem("adrenaline", "Medic", R"("_Type": "Adrenaline")");
    items.AddItem("battery", "Battery");
    items.AddItem("cap", "KS_FunItem", R"("_ItemID": "testCap")");
    items.AddItem("helmet", "KS_FunItem");
    items.AddItem("shocker", "KS_Shocker", R"("_Type": "Bracelets")");
    items.AddItem("laser", "WeaponUpgrade");
    items.AddItem("noAds", "SpecialItem");
}

void AddCampaign(Templates& items) {
    for (int i = 1; i <= LEVEL_COUNT; ++i) {
        // The last level opens nothing, which leaves its list as `[]`.
        const std::string next = i < LEVEL_COUNT ? fmt::format(R"("@level{}")", i + 1) : "";
        items.AddItem(
            fmt::format("level{}", i), "LevelDesc",
            fmt::format(R"("_LevelID": "level{}", "_OpenLevels": [{}], "_Reward": {{"_Money": {{"_Cash": 100}}}})", i,
                        next));
    }
    // These stand outside the chain: mission2 names the zone, and the locations below open the
    // others.
    for (const char* name : {"zone", "side", "parkGate", "roofGate", "dumpGate"}) {
        items.AddItem(name, "LevelDesc", fmt::format(R"("_LevelID": "{}")", name));
    }
    // The two trials carry no `_LevelID`; they are listed in the special levels, and each
    // overrides one piece of equipment.
    items.AddItem("rifleTrial", "LevelDesc", R"("_OverrideWeapon": "@rifle")");
    items.AddItem("shockerTrial", "LevelDesc", R"("_OverrideItem": "@shocker")");

    // The four locations cover the combinations of the two thresholds: none at all, few levels
    // with a high rank, many levels with a low rank, and both high. 99 levels is more than this
    // catalogue holds.
    const auto addLocation = [&](const char* name, const char* levels, int levelCount, int rank) {
        items.AddItem(
            name, "Location",
            fmt::format(
                R"("_LocationID": "{}", "_OpenLevels": [{}], "_CompleteLevelsToUnlock": {}, "_ReachRankToUnlock": {})",
                name, levels, levelCount, rank));
    };
    // level15 is also opened by level14, so it can be reached in two ways.
    addLocation("town", R"("@side", "@level15")", 0, 0);
    addLocation("park", R"("@parkGate")", 2, 99);
    addLocation("roofs", R"("@roofGate")", 99, 1);
    addLocation("dump", R"("@dumpGate")", 99, 99);

    // Three different kinds of task, and a reward of both coins and items. It leads to mission2,
    // which has three tasks of the same kind, opens a zone and names no successor.
    items.AddItem("mission1", "Mission", R"("_Task1": {"_Type": "Run", "_Value": 5000}, "_Task3": {"_Type": "NoHurt"},
        "_Task2": {"_Type": "Kill", "_Value": 3, "_InOneStage": true}, "_NextMission": "@mission2",
        "_Reward": {"_Money": {"_Coins": 7}, "_Item": {"_Item": "@grenade", "_Count": 2}})");
    items.AddItem("mission2", "Mission", R"("_Task1": {"_Type": "CompleteStage"}, "_Task2": {"_Type": "CompleteStage"},
        "_Task3": {"_Type": "CompleteStage"}, "_UnlockedZone": "@zone", "_Reward": {"_Money": {"_Coins": 11}})");
}

Templates Shop() {
    Templates shop("Test/Shop");
    const auto add = [&](const std::string& name, const std::string& component, const std::string& fields) {
        // The name serves as product id and as title. A comma always follows them, so `fields`
        // must not be empty.
        shop.Add(name, component, fmt::format(R"("_ProductID": "{0}", "_Name": "{0}", {1})", name, fields));
    };
    // One item each at 400 cash. A new player's 1000 cash pays for two of these and leaves 200,
    // too little for a third.
    for (const char* name :
         {"pistol", "rifle", "goldSuit", "grenade", "kit", "adrenaline", "battery", "cap", "helmet"}) {
        add(name, "ShopItem", fmt::format(R"("_Items": [{{"_Item": "@{}"}}], "_Price": {{"_Cash": 400}})", name));
    }
    add("gift", "ShopItem", R"("_Money": {"_Cash": 50})");
    add("coins", "StoreProduct", R"("_PriceInUSDCents": 199, "_Money": {"_Coins": 100})");
    add("subs_premium", "StoreProduct", R"("_PriceInUSDCents": 299, "_ProductType": "Subscription",
        "_Items": [{"_Item": "@noAds"}, {"_Item": "@laser"}])");
    // Overlaps with other entries on purpose of content: the rifle and the grenade are also sold
    // singly, and the laser also comes with the subscription, so a buyer may already own part of
    // it.
    add("bundle", "SpecialOfferShopItem",
        R"("_PriceInUSDCents": 499, "_ProductType": "NonConsumable", "_Money": {"_Coins": 1000},
        "_Items": [{"_Item": "@rifle"}, {"_Item": "@laser"}, {"_Item": "@grenade", "_Amount": 5}])");
    add("suitOffer", "SpecialOfferShopItem", R"("_PriceInUSDCents": 999, "_Items": [{"_Item": "@goldSuit"}])");
    return shop;
}

}  // namespace

TestCatalogue::TestCatalogue() {
    Templates items("Test/Items");
    AddGear(items);
    AddCampaign(items);
    const Templates shop = Shop();
    // Both files are expanded as a whole, after the last template is in.
    m_folder.Write("Test/Items.json", Expand(items.json()));
    m_folder.Write("Test/Shop.json", Expand(shop.json()));

    const auto write = [&](const std::string& path, const char* component, const std::string& fields) {
        // `fields` is passed as an argument, so its braces need no doubling, unlike those of the
        // pattern.
        m_folder.Write(path + ".json", Expand(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", component, fields)));
    };
    // The null entries among the weapons and daily bonuses put gaps in the lists, so code that
    // walks them meets an empty reference. The shop's paths are appended from `shop`, so a new
    // entry there is listed by itself.
    write("Common/GlobalParams", "GlobalParams", R"(
        "_Rewards": {"_ZombieKilledWeapon": 1, "_ZombieKilledGrenade": 2, "_ZombieKilledHeadshot": 3},
        "_Weapons": ["@pistol", null, "@rifle", "@broken"], "_Suits": ["@jacket", "@goldSuit"],
        "_Grenades": ["@grenade"], "_Medics": ["@kit", "@adrenaline"], "_Batteries": ["@battery"],
        "_FunItems": ["@cap", "@helmet", "@shocker"], "_WeaponUpgrades": ["@laser"], "_SpecialItems": ["@noAds"],
        "_Locations": ["@town", "@park", "@roofs", "@dump"],
        "_Backpack": [{"_UnlockRank": 0}, {"_UnlockRank": 1}, {"_UnlockRank": 6, "_UnlockCost": {"_Coins": 15}}],
        "_DailyBonuses": [{"components": {"DailyBonus": {"_Money": {"_Cash": 100}}}}, null,
            {"components": {"DailyBonus": {"_Money": {"_Cash": 300}, "_Items": [{"_Item": "@battery", "_Count": 2}]}}}],
        "_ShopItems": )" + shop.paths());
    // The 20 coins cover the backpack's third place, which costs 15, and leave 5.
    write("Common/NewPlayerParams", "AccountInspector",
          R"("_Money": {"_Cash": 1000, "_Coins": 20}, "_Weapon": "@pistol",
        "_Grenade": "@grenade", "_GrenadeCount": 3, "_BatteryCount": 2, "_Suit": "@jacket", "_Level": "@level1",
        "_Mission": "@mission1")");
    // The battery is weighted 1000 to 1 against the kit.
    write("Common/BackpackRandomItems", "AccountBackpackInspector",
          R"("_Items": [{"_Item": "%battery", "_Probability": 1000}, {"_Item": "%kit", "_Probability": 1}])");
    // Only the grenade has a second probability; the other entries leave it at its default.
    write("Common/DailyChallenge", "DailyChallenge", R"("_WeaponProbability": 1, "_Bonuses": {"_Items": [
        {"_Item": "%grenade", "_Probability": 1, "_Probability2": 1}, {"_Item": "%kit", "_Probability": 1},
        {"_Item": "%battery", "_Probability": 1}, {"_Item": "%gift", "_Probability": 1},
        {"_Item": "%cap", "_Probability": 1}]})");
    // Another gap, here between two valid levels.
    write("Common/SpecialLevels", "AccountSpecialLevels",
          R"("_SpecialLevels": ["@rifleTrial", null, "@shockerTrial"])");
    // The first offer's time is 0.01 against 2 for the other two, so it is by far the shortest.
    write("Common/SpecialOffers", "SpecialOffers",
          R"("_OffersInterval": 24, "_Offers": [{"_Offer": "%coins", "_OfferTime": 0.01},
        {"_Offer": "%bundle", "_OfferTime": 2}, {"_Offer": "%suitOffer", "_OfferTime": 2}])");
    write("Common/WatchRewards", "AccountWatchRewards", R"("_CoinsReward": "%gift", "_Rewards": [null, "%kit"])");
    // Banners exist for 40, 50 and 60 only, each with a small variant; 37 gets none, and its path
    // is hidden below.
    for (const char* banner : {"40", "40_mini", "50", "50_mini", "60", "60_mini"}) {
        write(std::string("UI/banner_discount_") + banner, "ImageResource", R"("_Image": "icons/grenade")");
    }
    Hide("UI/banner_discount_37");
    // Comes last, so that the folder is complete before anything is looked up in it.
    engine::Resources::AddRoot(m_folder.path());
}

ProfileTest::ProfileTest() {
    game.SetFrameRate(std::numeric_limits<double>::infinity());  // only `Pass` lets time go by
    StartServices();
}

void ProfileTest::Reload(const std::function<void(ks::PlayerPreferences::Prefs&)>& tamper) {
    account().Save();
    // The account is saved before this, since saving afterwards could write over what `tamper`
    // changed. An empty function skips the step and makes this a plain save and reload.
    if (auto section = ks::PlayerPreferences::GetPrefs("account"); tamper) tamper(section);
    ksi::App::prefs().Save();
    // A failed assertion leaves only this function; the calling test runs on unless it checks for
    // the failure itself.
    ASSERT_TRUE(ksi::App::Reload(ksi::App::prefs().data()));
}

void ProfileTest::Pass(std::chrono::seconds time) {
    game.MoveClock(time);
    game.Step(2);  // the game's clock catches up once its request for the time has failed
}

// Plays one level from begin to end with the same fresh kit. The mission sees the run before the
// level is closed. `run` is a copy, so whatever the account does through the pointer stays out of
// the caller's object.
void ProfileTest::Play(const std::string& level, ks::LevelStates run, const ks::LevelProgress& goal) {
    Kit kit;
    account().OnBeginLevel(Item<ks::Level>(level), &kit);
    account().UpdateMission(&run);
    account().OnEndLevel(&kit, &run, Item<ks::Level>(level), &goal);
}

ks::LevelStates ProfileTest::Won() {
    // Only the safe place is set; the rest of the run keeps its defaults.
    ks::LevelStates run;
    run.SetSafePlaceReached(true);
    return run;
}

void ProfileTest::WinLevels(int last) {
    // Goes in order because each level opens the next: 3 plays level1, level2 and level3, and 0
    // plays nothing.
    for (int i = 1; i <= last; ++i) Play("level" + std::to_string(i), Won());
}

std::optional<ProfileTest::State> ProfileTest::StateOf(const std::string& level) {
    // No record gives an empty result, which a test can tell apart from a record in any state.
    const auto record = account().GetLevelState(Id(level));
    return record ? std::optional(record->state()) : std::nullopt;
}

}  // namespace test
