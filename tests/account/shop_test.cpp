/*
 * Runs purchases, subscriptions, sales, rewards and random draws against the account that the
 * ProfileTest fixture provides. Entry, Item and Id reach catalogue entries by the same names, and
 * balances are compared as Money pairs whose second number is the coins. The order of calls within
 * a test matters, since purchases change the balance and the belongings that later checks rely on.
 * Where chance is involved, a fixed source is put into ks::Rand first, so that the outcome can be
 * worked out by hand.
 */
#include "account/catalogue/global_params.h"
#include "account/rewards/reward_manager.h"
#include "account/shop/sale_manager.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/special_offer_shop_item.h"
#include "account/shop/store_front.h"
#include "core/rand.h"
#include "profile_fixture.h"

namespace test {
namespace {

using ks::StoreFront;
using ks::WeaponState;
using enum WeaponState::ParamType;

TEST_F(ProfileTest, BuyingNeedsAPriceAndTheMoneyForIt) {
    EXPECT_FALSE(account().BuyShopItem(Entry("gift")));
    EXPECT_FALSE(account().BuyShopItem(Entry("coins")));
    EXPECT_TRUE(account().BuyShopItem(Entry("cap")));
    EXPECT_TRUE(account().BuyShopItem(Entry("helmet")));
    EXPECT_FALSE(account().BuyShopItem(Entry("kit")));
    // The refused purchases took nothing; the cap and the helmet alone account for the money
    // spent.
    EXPECT_EQ(account().money(), Money(300, 20));

    EXPECT_TRUE(account().IsFunItemEquipped(Id("helmet")));
    // The helmet was equipped a moment ago, yet taking off the cap leaves nothing equipped.
    EXPECT_TRUE(account().UnequipFunItem(Id("cap")));
    EXPECT_TRUE(account().GetEquippedFunItems().empty());
    EXPECT_TRUE(account().IsGrenadeEquipped(Id("grenade")));
    // An id of another kind and an empty id are both answered with false.
    EXPECT_FALSE(account().IsGrenadeEquipped(Id("kit")) || account().IsGrenadeEquipped({}));
    EXPECT_FALSE(account().AddItem(Id("adrenaline"), 1));
    EXPECT_FALSE(account().AddItem(Id("broken"), 1));
    EXPECT_EQ(ks::ShopHelpers::GetType(Entry("bundle")), ks::ShopHelpers::ItemType::Multi);
}

TEST_F(ProfileTest, WeaponValuesAndPricesFollowTheIndices) {
    const WeaponState pistol(Id("pistol"), {3, 3, 3, 3});
    EXPECT_EQ(pistol.GetParamValueByType(Damage), 4);
    EXPECT_EQ(pistol.GetParamValueByType(Range), 16);
    EXPECT_EQ(pistol.GetParamValueByType(Clip), 0) << "it has no steps";
    EXPECT_FLOAT_EQ(pistol.GetParamValueByType(Accuracy), 0.10f);
    // The pistol state was built before the laser was added, so the extra 0.03 shows that accuracy
    // consults the account at the time of the call.
    account().AddItem(Id("laser"), 1);
    EXPECT_FLOAT_EQ(pistol.GetParamValueByType(Accuracy), 0.13f);

    // The flag picks the currency: true asks for money, false for coins.
    EXPECT_EQ(pistol.GetUpgradeCost(4, Damage, true), Money(300, 0));
    EXPECT_EQ(pistol.GetUpgradeCost(4, Damage, false), Money(0, 15));
    EXPECT_EQ(pistol.GetUpgradeTime(4, Damage), 90);
    EXPECT_EQ(pistol.GetFinishUpgradeCost(4, Damage), Money(0, 3));
    EXPECT_EQ(WeaponState(Item<ks::Weapon>("rifle")).GetFinishUpgradeCost(0, Range), Money(0, 3));
}

TEST_F(ProfileTest, EveryOrderGrantsOnceAndABundleIsSoldOnce) {
    EXPECT_EQ(Entry("coins")->inApp_price(), "$1.99");
    EXPECT_FALSE(StoreFront::Purchase(Entry("rifle")));
    EXPECT_TRUE(StoreFront::Purchase(Entry("coins")));
    EXPECT_TRUE(StoreFront::Purchase(Entry("coins")));
    // An order number that was already granted is refused, and so is an empty one. The balance
    // confirms it: 20 coins at the start and 100 from each of two purchases make 220.
    EXPECT_FALSE(account().SetNewProduct("coins", account().purchases().at(1).orderID));
    EXPECT_FALSE(account().SetNewProduct("coins", ""));
    EXPECT_EQ(account().money().coins(), 220);
    // A product that can be bought again does not count as purchased, unlike the bundle, which is
    // refused at the end once it has been restored.
    EXPECT_FALSE(account().IsProductPurchased("coins"));

    EXPECT_TRUE(account().RestoreProduct("bundle", "order"));
    EXPECT_TRUE(account().HasWeapon(Id("rifle")));
    EXPECT_EQ(account().money().coins(), 220);
    EXPECT_EQ(account().equippedGrenade().count(), 3);
    EXPECT_FALSE(StoreFront::Purchase(Entry("bundle")));
}

TEST_F(ProfileTest, AnEndedSubscriptionTakesBackOnlyWhatItLent) {
    ASSERT_TRUE(StoreFront::Purchase(Entry("subs_premium")));
    EXPECT_TRUE(account().IsWeaponUpgradeEquipped(Id("laser")));
    // Passing false ends the subscription, and the laser it lent goes with it.
    ASSERT_TRUE(account().SetSubscription(Entry("subs_premium"), false));
    EXPECT_FALSE(account().IsWeaponUpgradeEquipped(Id("laser")));
    EXPECT_FALSE(account().HasNoAdsItem());
    EXPECT_FALSE(account().UseFreeResurrect());

    ASSERT_TRUE(account().SetSubscription(Entry("subs_premium"), true));
    // The bundle holds the laser too. Bought while the subscription is lending one, it has to turn
    // the loan into property, or the end of the subscription would take away a paid item.
    ASSERT_TRUE(StoreFront::Purchase(Entry("bundle")));
    ASSERT_TRUE(account().SetSubscription(Entry("subs_premium"), false));
    EXPECT_TRUE(account().IsWeaponUpgradeEquipped(Id("laser"))) << "it was bought while it was lent";
}

TEST_F(ProfileTest, TheSubscriptionModeIsDrawnOnce) {
    ks::Rand::SetSource([] { return 0.5f; });
    // With the draw fixed at 0.5, a chance of 0.3 decides against the subscription. The later 0.9
    // would decide for it if it were drawn again, so the answer below shows that the first result
    // is kept. A chance of 1 still overrides it.
    account().SetPreferSubscriptionMode(0.3f);
    account().SetPreferSubscriptionMode(0.9f);
    EXPECT_FALSE(account().IsSpecialOfferAvailableForPurchase(Entry("subs_premium")));
    account().SetPreferSubscriptionMode(1);
    EXPECT_TRUE(account().IsSpecialOfferAvailableForPurchase(Entry("subs_premium")));
}

TEST_F(ProfileTest, OnlyHonestDiscountsWithBannersAreAccepted) {
    using ks::SaleManager;
    // From 499 cents, 40 percent off leaves about 299, so 199 does not match its claim. The other
    // two prices do match theirs, 314 for 37 percent and 99 for half of 199, and are turned down
    // all the same: a correct price is not enough.
    SaleManager::SetItemPrice("bundle", 40, 199, true);
    SaleManager::SetItemPrice("bundle", 37, 314, true);
    SaleManager::SetItemPrice("coins", 50, 99, true);
    EXPECT_TRUE(SaleManager::GetDiscountItems().empty());
    EXPECT_EQ(Entry("bundle")->inApp_priceInUSDCents(), 499);

    SaleManager::SetItemPrice("suitOffer", 40, 599, true);
    // Half of 499 is 249.5, which 249 fits.
    SaleManager::SetItemPrice("bundle", 50, 249, true);
    EXPECT_EQ(Entry("bundle")->inApp_price(), "$2.49");
    EXPECT_TRUE(SaleManager::GetMaxDiscountItemMM().value().offer->GetOfferDiscountBanner());
    EXPECT_EQ(SaleManager::GetMaxDiscountItemMM().value().discount, 50);
    ASSERT_TRUE(StoreFront::Purchase(Entry("bundle")));
    // The bundle has been bought and drops out of the choice, leaving the 40 percent on the suit
    // offer as the largest.
    EXPECT_EQ(SaleManager::GetMaxDiscountItemMM().value().discount, 40);
}

TEST_F(ProfileTest, SocialRewardsAndTournamentPrizesPayOnce) {
    using ks::RewardManager;
    using enum RewardManager::RewardState;
    // ActionDone cannot be reached directly from None, and the failed call leaves the state as it
    // was.
    EXPECT_FALSE(RewardManager::setInviteState(ActionDone));
    EXPECT_EQ(RewardManager::inviteState(), RewardManager::RewardState::None);
    ks::PlayerPreferences::GetPrefs("rewards").SetBool(true, "share");
    // Neither number stands for a state. Reset comes after the write so that the state is read
    // from the preferences again.
    for (const int damaged : {-1, 4}) {
        ks::PlayerPreferences::GetPrefs("rewards").SetInt(damaged, "followTwitterState");
        RewardManager::Reset();
        EXPECT_EQ(RewardManager::followTwitterState(), RewardManager::RewardState::None) << damaged;
    }
    EXPECT_TRUE(RewardManager::setFollowTwitterState(WaitAction));
    // Setting the state it already has is not a change and reports false.
    EXPECT_FALSE(RewardManager::setFollowTwitterState(WaitAction));

    // The second round repeats each claim after a reload, so a reward whose record was not saved
    // would be paid twice and show in the totals.
    for (int i = 0; i < 2; ++i) {
        RewardManager::Reset();
        RewardManager::setInviteState(Given);
        RewardManager::setShareState(Given);
        account().ClaimTournamentReward("cup", Money(0, 5), "kit");
        Reload();
    }
    EXPECT_EQ(account().money(), Money(2100, 25));
    EXPECT_EQ(account().firstAidKit(), 1);
}

TEST_F(ProfileTest, RandomItemsAreDrawnByWeight) {
    const ks::InspectorRandomItems authored{{{Entry("cap"), 1, 1}, {Entry("kit"), 1, 0}, {Entry("gift"), 2, 1}}};
    ks::RandomItems table = authored.GetItems(false);
    float draw = 0;
    ks::Rand::SetSource([&] { return draw; });
    // The weights 1, 1 and 2 add up to 4, so the draw is scaled by 4: cap reaches up to 1, kit up
    // to 2 and gift up to 4. A draw of 0.25 lands exactly on 1 and still belongs to the cap, while
    // 0.3 gives 1.2 and the kit.
    for (const auto& [value, name] : {std::pair(0.0f, "cap"), {0.25f, "cap"}, {0.3f, "kit"}, {0.75f, "gift"}}) {
        draw = value;
        EXPECT_EQ(table.GetItem(), Entry(name)) << value;
    }
    // The draw stays at 0.75 while the table shrinks. The first pop looks at 3 of 4 and takes the
    // gift; the second looks at 1.5 of the remaining 2 and takes the kit. An empty table gives
    // null.
    EXPECT_EQ(table.PopItem(), Entry("gift"));
    EXPECT_EQ(table.PopItem(), Entry("kit"));
    EXPECT_EQ(table.PopItem(), Entry("cap"));
    EXPECT_EQ(table.PopItem(), nullptr);
    // With true, the kit is left out, the one entry whose last number is 0.
    EXPECT_EQ(authored.GetItems(true).count(), 2);
}

TEST_F(ProfileTest, AFunItemHangsOnePartOnEachPointThatExists) {
    TempFolder models;
    models.Write("FunItems/testCap.json", R"({"components": {"FunItem": {"_Items": [
        {"_PointName": "Tail", "_Item": {}}, {"_PointName": "Head", "_Item": {}}, {"_PointName": "Head", "_Item": {}}]}}})");
    engine::Resources::AddRoot(models.path());
    // The runner has a Head but no Tail. Of the three parts in the model, one is hung, the Tail
    // part is reported in the log, and the second Head part is dropped because its point is taken.
    engine::Transform& runner = engine::GameObject::Create("Runner").transform();
    engine::Transform& head = engine::GameObject::Create("Head", &runner).transform();

    const FunItem* model = FunItem::CreateFunItem(Item<ks::FunItem>("cap"), &runner);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->items().size(), 1u);
    EXPECT_EQ(head.children().size(), 1u);
    EXPECT_TRUE(game.log().Saw("fun item point [Tail] not found"));
    EXPECT_FALSE(FunItem::CreateFunItem(Item<ks::FunItem>("helmet"), &runner));
}

}  // namespace
}  // namespace test
