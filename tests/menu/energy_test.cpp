/*
 * Checks how energy is spent, refilled and shown, starting from the shop screen of a running game.
 * Most of the charging tests go through OpenWindowWith, which sets the account's energy and coins
 * and then opens the charge window by its button; the tests then tap a choice and compare the
 * account with what it held before.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "menu/energy/widget_energy_indicator.h"
#include "online/ads/ad_manager.h"
#include "platform/config.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::ShowsText;
using test::TapControl;

// Serves both as the name of the button to tap and as the event that it fires.
constexpr const char* CHARGE = "charge_chargeEnergyWindow";

class EnergyTest : public testing::Test {
protected:
    EnergyTest() {
        platform::Config::current().placeholderAdverts = true;
        test::OpenMenu(game, MenuScreen::Shop);
    }

    static ks::Account& account() { return App::account(); }

    // Energy can only be brought down here, so an account already below the wanted amount keeps
    // what it has. The money is emptied before the coins are added, which leaves exactly that many
    // coins and no cash.
    void OpenWindowWith(int energy, int coins) {
        while (account().energy() > energy) account().SpendEnergy();
        account().SpendMoney(account().money());
        account().AddMoney({0, coins});
        ASSERT_TRUE(TapControl(game, "chargeEnergy"));
    }

    test::GameHarness game;
};

TEST_F(EnergyTest, TheFirstChargeIsFreeAndTheNextCostsTenCoinsOnce) {
    OpenWindowWith(0, 25);
    ASSERT_TRUE(ShowsText("First time energy will be charged for free"));
    ASSERT_TRUE(test::TapText(game, "ok"));
    EXPECT_EQ(account().energy(), 10);
    EXPECT_EQ(account().money().coins(), 25);
    EXPECT_FALSE(test::FindText("continue")) << "the cells are still counting up";
    game.Wait(3);
    ASSERT_TRUE(test::TapText(game, "continue"));
    ASSERT_FALSE(test::menu().currentScreen()->anyWindowPresent());

    OpenWindowWith(0, 25);
    EXPECT_FALSE(ShowsText("First time"));
    // The event is fired once directly and once more by the tap, yet only one charge may be paid:
    // 25 - 10 = 15 coins.
    test::menu().currentScreen()->FireEvent(CHARGE);
    ASSERT_TRUE(TapControl(game, CHARGE));
    EXPECT_EQ(account().energy(), 10);
    EXPECT_EQ(account().money().coins(), 15);
}

TEST_F(EnergyTest, ASpentPointIsShownByAnIndicatorThatWasNotToldOtherwiseSinceItsInit) {
    for (const bool toldBeforeInit : {true, false}) {
        ui::Layer layer("indicator", ui::RenderLayer::Layer3);
        auto& indicator = engine::Instantiate(*engine::Resources::Load<Widget_EnergyIndicator>("Widgets/Energy"));
        if (toldBeforeInit) indicator.DontShowSpendEnergyEffect();
        indicator.Init({}, ui::UI::screenRect(), &layer);
        if (!toldBeforeInit) indicator.DontShowSpendEnergyEffect();
        account().SpendEnergy();
        indicator.ManualUpdate();
        EXPECT_EQ(indicator.spendEffectShown(), !toldBeforeInit) << toldBeforeInit;
        // The layer lives only for this pass of the loop, so the indicator drawn on it is
        // destroyed at once, before the layer goes.
        engine::DestroyNow(&indicator.gameObject());
    }
}

TEST_F(EnergyTest, NineCoinsChargeNothing) {
    OpenWindowWith(2, 9);
    ASSERT_TRUE(TapControl(game, CHARGE));
    EXPECT_TRUE(ShowsText("not enough coins"));
    EXPECT_EQ(account().energy(), 2);
    EXPECT_EQ(account().money().coins(), 9);
}

// One spent point starts the countdown. After 10.5 seconds 14:49 is left, and a further fifteen
// minutes away restore the point; with energy full, no text with a colon may remain.
TEST_F(EnergyTest, TheTimerRunsFromFifteenMinutesAndHidesWhenFull) {
    account().SpendEnergy();
    game.Step();
    EXPECT_TRUE(ShowsText("15:00") || ShowsText("14:59"));
    game.Wait(10.5);
    EXPECT_TRUE(ShowsText("14:49"));
    game.LeaveFor(15 * 60);
    game.Step(2);
    EXPECT_EQ(account().energy(), 10);
    EXPECT_FALSE(ShowsText(":"));
}

TEST_F(EnergyTest, AVideoGivesOnePoint) {
    bmor::ads::AdManager::SetAdsParams(R"({"ads": {"android": {"rewardedVideo": {"videoAds": 1}}}})");
    OpenWindowWith(4, 0);
    ASSERT_TRUE(TapControl(game, "viewVideo_chargeEnergyWindow"));
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("You received 1 energy"); }));
    game.Wait(1);
    EXPECT_EQ(account().energy(), 5);
}

}  // namespace
