#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "menu/cards/mission_cards.h"
#include "menu/cards/reward_cards.h"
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
        layer.emplace("card", ui::RenderLayer::Layer3);
        engine::Instantiate(*engine::Resources::Load<T>(path)).Init(data..., {}, ui::UI::screenRect(), &*layer);
    }

    Texts CardTexts() {
        const Texts withCard = test::ShownTexts();
        layer.reset();
        return {withCard.begin(), withCard.end() - std::ssize(test::ShownTexts())};
    }

    test::GameHarness game;
    std::optional<ui::Layer> layer;
};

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

}  // namespace
