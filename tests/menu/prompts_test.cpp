#include "account/account.h"
#include "account/rewards/reward_manager.h"
#include "core/app.h"
#include "ui/stage_test.h"

namespace {

using RewardState = ks::RewardManager::RewardState;
using test::TapControl;
using testing::ElementsAre;
using testing::IsEmpty;

class Prompts : public test::StageTest {
protected:
    std::size_t OpenedUrls() { return game.host().openedUrls().size(); }
    static int Cash() { return App::account().money().cash(); }
};

TEST_F(Prompts, EveryRatingAnswerClosesTheWindowAndOnlyRatingOpensTheStore) {
    const struct {
        const char* answer;  // none: the back key
        std::vector<std::string> events;
        std::size_t urls;
    } cases[] = {
        {"rateUs_rateUsWindow", {"rateUs_rateUsWindow", "close_rateUsWindow"}, 1},
        {"never_rateUsWindow", {"never_rateUsWindow", "close_rateUsWindow"}, 0},
        {nullptr, {"later_rateUsWindow", "close_rateUsWindow"}, 0},
    };
    for (const auto& [answer, events, urls] : cases) {
        screen->CreateRateUsWindow();
        stage->TakeEvents();
        const std::size_t before = OpenedUrls();
        if (answer) {
            ASSERT_TRUE(TapControl(game, answer));
        } else {
            game.PressBack();
        }
        game.Step(3);
        EXPECT_EQ(stage->TakeEventNames(), events) << (answer ? answer : "back");
        EXPECT_EQ(OpenedUrls() - before, urls);
        screen->DestroyCustomWindow();
    }
}

TEST_F(Prompts, OnlyComingBackFromAnInvitationPaysAndThenOnce) {
    screen->CreateInviteFriendsWindow("invite_closed");
    const int cash = Cash();
    ASSERT_TRUE(TapControl(game, "signGooglePlus_inviteFriendsWindow"));
    game.LeaveFor(20);
    game.Step(3);
    EXPECT_EQ(ks::RewardManager::inviteState(), RewardState::None);

    ASSERT_TRUE(TapControl(game, "inviteMail_inviteFriendsWindow"));
    game.Step(3);
    EXPECT_EQ(ks::RewardManager::inviteState(), RewardState::WaitAction);
    EXPECT_TRUE(screen->customWindowPresent());
    EXPECT_EQ(Cash(), cash);

    game.LeaveFor(20);
    game.Step(3);
    EXPECT_EQ(Cash(), cash + 1000);
    ASSERT_TRUE(test::TapText(game, "OK"));
    EXPECT_THAT(stage->TakeEventNames(), testing::Contains("invite_closed"));
    screen->DestroyCustomWindow();

    screen->CreateInviteFriendsWindow("invite_closed");
    ASSERT_TRUE(TapControl(game, "inviteMail_inviteFriendsWindow"));
    game.LeaveFor(20);
    game.Step(3);
    EXPECT_THAT(stage->TakeEventNames(), testing::Contains("invite_closed"));
    EXPECT_FALSE(test::ShowsText("You get"));
    EXPECT_EQ(Cash(), cash + 1000);
}

}  // namespace
