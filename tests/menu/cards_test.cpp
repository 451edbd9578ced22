/*
 * Puts single menu widgets, loaded from their resources, on a layer of their own and checks the
 * texts, positions and quads they draw. The fixture takes a game to the menu first, so the account
 * and its mission are there to read. Show draws a widget on a fresh layer; CardTexts reads what
 * that layer added and then removes it, so other lookups on the card must come before it. Tests
 * that need an unusual mission or level change an instantiated one, not the loaded resource.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/mission_cards.h"
#include "menu/cards/reward_cards.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/widgets/has_item_indicator.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/screen_stage.h"

namespace {

using Texts = std::vector<std::string>;

class CardsTest : public testing::Test {
protected:
    CardsTest() { test::LaunchToMenu(game); }

    template <class T, class... Data>
    void Show(const std::string& path, const Data&... data) {
        // Emplacing destroys the layer of an earlier Show first, so two cards never stand on the
        // screen together.
        layer.emplace("card", ui::RenderLayer::Layer3);
        engine::Instantiate(*engine::Resources::Load<T>(path)).Init(data..., {}, ui::UI::screenRect(), &*layer);
    }

    // Separates the card's texts from the menu's by counting: with the card up it takes all texts,
    // removes the layer, and drops as many from the end as are still shown. With 5 texts before
    // and 2 after, the first 3 are the card's. This relies on the card's texts being listed ahead
    // of the menu's.
    Texts CardTexts() {
        const Texts withCard = test::ShownTexts();
        layer.reset();
        return {withCard.begin(), withCard.end() - std::ssize(test::ShownTexts())};
    }

    // Members are destroyed in reverse order, so the layer goes while the game is still there;
    // keep it declared after the game.
    test::GameHarness game;
    std::optional<ui::Layer> layer;
};

// The number is what remains: 10 - 3 gives "7" and 1000 - 250 gives "750". The one-grenade task is
// the exception: with 2 of 5 done it still shows "1", and its flag adds no "IN ONE RUN" line. A
// finished task, 2 of 2, shows no number at all.
TEST_F(CardsTest, ATaskSaysWhatIsLeftAndWhatItAsks) {
    using enum ks::Mission::Task::Type;
    const struct {
        ks::Mission::Task task;
        int done;
        Texts expected;
    } cases[] = {
        {{Kill_Grenade, 10, true}, 3, {"7", "KILL 10 ZOMBIES", "WITH GRENADE", "IN ONE RUN"}},
        {{Kill_OneGrenade, 5, true}, 2, {"1", "KILL 5 ZOMBIES", "WITH ONE GRENADE"}},
        {{Run, 1000}, 250, {"750", "SURVIVE 1000 M"}},
        {{Use_Medkit, 1}, 0, {"1", "USE MEDKIT"}},
        {{CollectFood, 2}, 2, {"COLLECT 2 FOOD BOXES"}},
    };
    ks::Mission& mission = engine::Instantiate(*App::account().mission()->mission());
    for (const auto& [task, done, expected] : cases) {
        mission._Task1 = task;
        ks::MissionState state(&mission, 0);
        state.taskValues()[0] = done;
        Show<Widget_MissionTask>("Widgets/MissionTask", &state, 0);
        EXPECT_EQ(CardTexts(), expected);
    }
}

TEST_F(CardsTest, ACompleteMissionShowsTheNextRankAndNoMissionShowsNothing) {
    ks::Mission& mission = engine::Instantiate(*App::account().mission()->mission());
    ks::MissionState state(&mission, 4);
    // Filling all three tasks up to their target values is what makes the mission complete, so
    // that rank 4 is shown as 5.
    for (int i = 0; i < 3; ++i) state.taskValues()[i] = state.GetTask(i)->_Value;
    Show<Widget_Mission>("Widgets/Mission", &state);
    const Texts shown = CardTexts();
    EXPECT_THAT(shown, testing::Contains("5"));
    EXPECT_THAT(shown, testing::Not(testing::Contains("4")));

    // Without a mission there is nothing to read the rank from.
    Show<Widget_Mission>("Widgets/Mission", static_cast<const ks::MissionState*>(nullptr));
    EXPECT_THAT(CardTexts(), testing::IsEmpty());
}

// With 250 of 1000 done the bar must end a quarter of the way along its full rectangle, give or
// take a pixel. The rightmost quad must also be narrower than an eighth of the whole: a bar
// clipped in its stretched middle would end at the right place but in a wide quad.
TEST_F(CardsTest, ATaskBarIsNarrowedToWhatIsDoneAndKeepsItsEnds) {
    ks::Mission& mission = engine::Instantiate(*App::account().mission()->mission());
    mission._Task1 = {ks::Mission::Task::Type::Run, 1000};
    ks::MissionState state(&mission, 0);
    state.taskValues()[0] = 250;
    auto& task = engine::Instantiate(*engine::Resources::Load<Widget_MissionTask>("Widgets/MissionTask"));
    // A picture of its own, with ends, so that the bar's quads can be told apart and a cut would show.
    task._Progress._Image = test::Authored<ui::Style_Image>(R"({"_Sprite": "textures/offers/offer_survivor_tile",
                                                                "_Border": 14})");
    layer.emplace("card", ui::RenderLayer::Layer3);
    task.Init(&state, 0, {}, ui::UI::screenRect(), &*layer);

    const ui::Rect whole = task._Progress.Place(task.rect());
    std::vector<ui::Rect> bar;
    for (const Renderer2D::Quad& quad : layer->renderer().quads()) {
        // The sprite's texture singles out the bar among the quads on the layer, and pieces of no
        // width are left out, as they draw nothing.
        if (quad.texture() == task._Progress._Image._Sprite.texture && quad.rect().width > 0)
            bar.push_back(quad.rect());
    }
    ASSERT_FALSE(bar.empty());
    const auto right = std::ranges::max(bar, {}, &ui::Rect::xMax);
    EXPECT_NEAR(right.xMax(), whole.x + whole.width / 4, 1);
    EXPECT_LT(right.width, whole.width / 8) << "its right end, not a cut through its middle";
}

// The two-reward card is drawn first only to learn where its second line lies. A lone cash reward,
// which stands above that line when coins follow, must then move down to exactly the same height.
TEST_F(CardsTest, ASingleRewardTakesTheMiddleLine) {
    const auto show = [this](const std::string& reward) {
        Show<Widget_Rewards>("Widgets/Rewards", ks::Reward(test::Authored<ks::InspectorReward>(reward)));
    };
    show(R"({"_Money": {"_Cash": 200, "_Coins": 5}})");
    const float second = test::FindText("COINS BONUS").value().y;
    EXPECT_LT(test::FindText("CASH BONUS").value().y, second);
    show(R"({"_Money": {"_Cash": 200}})");
    EXPECT_EQ(test::FindText("CASH BONUS").value().y, second);
}

TEST_F(CardsTest, ALevelCardNamesItsDifficultyAndTheDailyPictureShowsNoName) {
    const auto copyOf = [](const std::string& path) {
        return &engine::Instantiate(*engine::Resources::Load<LevelDesc>(path));
    };
    LevelDesc* level = copyOf("Levels/Downtown/level01");
    using enum ks::Level::Difficulty;
    const Texts names{"EASY", "NORMAL", "HARD", "NIGHTMARE", "IMPOSSIBLE"};
    // The value 5 lies outside the five names, so it must show no difficulty, while the level's
    // own name stays.
    for (const auto difficulty : {Impossible, static_cast<ks::Level::Difficulty>(5)}) {
        level->_Difficulty = difficulty;
        Show<Widget_Level>("Widgets/Level", level, true);
        const Texts texts = CardTexts();
        EXPECT_THAT(texts, testing::Contains("First Night"));
        const auto shown =
            std::ranges::count_if(texts, [&](const std::string& text) { return std::ranges::count(names, text) > 0; });
        EXPECT_EQ(shown, difficulty == Impossible ? 1 : 0);
        EXPECT_EQ(std::ranges::count(texts, "IMPOSSIBLE"), shown);
    }

    Show<Widget_LevelPicture>("Widgets/LevelPicture", level);
    EXPECT_THAT(CardTexts(), testing::Contains("First Night"));
    Show<Widget_LevelPicture>("Widgets/LevelPicture", copyOf("Levels/Events/daily"));
    EXPECT_THAT(CardTexts(), testing::IsEmpty());
}

TEST_F(CardsTest, ARewardButtonShowsAnAmountOnlyAboveNothing) {
    for (const int amount : {0, 50}) {
        // In the middle, since the amount stands above the button.
        layer.emplace("card", ui::RenderLayer::Layer3);
        engine::Instantiate(*engine::Resources::Load<Widget_RewardButton>("Widgets/ShareButton"))
            .Init("share", amount, {0, 0, ui::HAlign::Center_C, ui::VAlign::Center_C}, ui::UI::screenRect(), &*layer);
        const Texts texts = CardTexts();
        EXPECT_EQ(std::ranges::count(texts, "50"), amount > 0 ? 1 : 0) << amount;
    }
}

TEST_F(CardsTest, ASurvivalRunShowsItsScoreAndRewardOnlyPastACheckPoint) {
    const auto* level = engine::Resources::Load<LevelDesc>("Levels/Survival/survival_distance");
    const struct {
        int meters;
        Texts expected;
    } cases[] = {
        {200, {}},
        {1000, {"1000", "CASH BONUS", "200", "Grenade", "1"}},
    };
    for (const auto& [meters, expected] : cases) {
        ks::LevelStates run;
        // Only the distance differs between the cases: 200 m leaves the card empty, and 1000 m
        // brings the score, the cash and the grenade.
        run.SetMetersRunned(meters);
        Show<Widget_RewardsSurvivial>("Widgets/RewardsSurvival", level, &run);
        EXPECT_THAT(CardTexts(), testing::UnorderedElementsAreArray(expected)) << meters;
    }
}

// The cases share one account, and what a case grants stays for those after it. The two that grant
// nothing must therefore come first, while the energy button and indicator can still appear.
TEST_F(CardsTest, TheTopBarOffersOnlyWhatThePlayerCanStillGet) {
    const struct {
        const char* granted;
        bool locked;
        std::vector<std::string> buttons;
        bool indicator;
    } cases[] = {
        {nullptr, false, {"screen_shop", "screen_shop", "chargeEnergy"}, true},
        {nullptr, true, {}, true},
        {"Catalogue/Bank/unlimited_energy", false, {"screen_shop", "screen_shop"}, false},
        {"Catalogue/Offers/subs_premium", false, {"screen_shop", "screen_shop"}, false},
    };
    HasItemIndicator* bar = nullptr;
    for (const auto& [granted, locked, buttons, indicator] : cases) {
        if (granted) {
            ASSERT_TRUE(App::account().AddShopItem(engine::Resources::Load<ks::ShopItem>(granted)));
        }
        layer.emplace("bar", ui::RenderLayer::Layer3);
        bar = &engine::Instantiate(*engine::Resources::Load<HasItemIndicator>("Widgets/TopBar"));
        bar->Init(&*layer, locked);
        std::vector<std::string> events;
        for (const auto& control : layer->baseControls()) {
            // Controls of another type give null here and are passed over, as are those without an
            // event, so only the buttons' event names are compared, in layer order.
            const auto* pressable = dynamic_cast<const ui::Control*>(control.get());
            if (const ui::Event* e = pressable ? pressable->event() : nullptr) events.push_back(e->name());
        }
        EXPECT_EQ(events, buttons) << (granted ? granted : "") << locked;
        EXPECT_EQ(bar->GetComponentInChildren<Widget_EnergyIndicator>() != nullptr, indicator) << granted;
    }

    // The expected total is worked out before the coins are added. The bar, still the one from the
    // last case, shows it only after its own update, not at the moment the account changes.
    const std::string more = std::to_string(App::account().money().coins() + 7000);
    App::account().AddMoney({0, 7000});
    EXPECT_FALSE(test::FindText(more));
    bar->ManualUpdate();
    EXPECT_TRUE(test::FindText(more));
}

}  // namespace
