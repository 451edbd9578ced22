/*
 * Opens the prompt windows and platform cards directly and checks which events they send, which
 * links they open and when they pay. Invitations follow one path: the tap sets a waiting state,
 * coming back pays once, and confirming the message sends the close event. Mail takes the player
 * out of the game, while a card stands for the platform's screen inside it, so closing the card
 * counts as the return. Settings and the card's look are global, so their order relative to the
 * harness matters.
 */
#include <functional>

#include "account/account.h"
#include "account/rewards/reward_manager.h"
#include "core/app.h"
#include "menu/prompts/window_system_card.h"
#include "online/ads/ad_manager.h"
#include "online/games/social.h"
#include "platform/config.h"
#include "platform/games_services.h"
#include "platform/system_card.h"
#include "support/interface.h"
#include "support/menu.h"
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
    // Each answer sends its own event before the closing one, and the back key counts as "later".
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
        // Drops what building the window has sent, so the names taken later belong to the answer
        // alone.
        stage->TakeEvents();
        // The list of links grows over all cases, so only the difference is compared.
        const std::size_t before = OpenedUrls();
        if (answer) {
            ASSERT_TRUE(TapControl(game, answer));
        } else {
            game.PressBack();
        }
        game.Step(3);
        EXPECT_EQ(stage->TakeEventNames(), events) << (answer ? answer : "back");
        EXPECT_EQ(OpenedUrls() - before, urls);
        // Removed by hand, so that the next case starts without a window.
        screen->DestroyCustomWindow();
    }
}

TEST_F(Prompts, AWindowThatCouldNeverCloseIsNotBuilt) {
    using Open = void (ui::Screen::*)(const ui::Event&);
    const struct {
        Open open;
        const char* button;
    } windows[] = {
        {&ui::Screen::CreateGooglePlayWindow, "leaderboards_googlePlayWindow"},
        {&ui::Screen::CreateInviteFriendsWindow, "inviteMail_inviteFriendsWindow"},
    };
    for (const auto& [open, button] : windows) {
        // An empty event converts to false and a named one to true, so the button is expected
        // exactly when the window has a way to report its closing.
        for (const ui::Event& close : {ui::Event(), ui::Event("closed")}) {
            std::invoke(open, *screen, close);
            game.Step();
            EXPECT_EQ(test::FindControl(button).has_value(), static_cast<bool>(close)) << button;
            screen->DestroyCustomWindow();
        }
    }
}

TEST_F(Prompts, OnlyComingBackFromAnInvitationPaysAndThenOnce) {
    screen->CreateInviteFriendsWindow("invite_closed");
    const int cash = Cash();
    // Signing in is not an invitation: leaving and returning after it must neither pay nor start
    // the wait.
    ASSERT_TRUE(TapControl(game, "signGooglePlus_inviteFriendsWindow"));
    game.LeaveFor(20);
    game.Step(3);
    EXPECT_EQ(ks::RewardManager::inviteState(), RewardState::None);

    ASSERT_TRUE(TapControl(game, "inviteMail_inviteFriendsWindow"));
    // Steps without leaving the game: the invitation is now waiting, but the window stays and no
    // money comes.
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

    // Second invitation: the close event comes on the return itself, with no message to confirm
    // and no more money.
    screen->CreateInviteFriendsWindow("invite_closed");
    ASSERT_TRUE(TapControl(game, "inviteMail_inviteFriendsWindow"));
    game.LeaveFor(20);
    game.Step(3);
    EXPECT_THAT(stage->TakeEventNames(), testing::Contains("invite_closed"));
    EXPECT_FALSE(test::ShowsText("You get"));
    EXPECT_EQ(Cash(), cash + 1000);
}

// Listed as a base ahead of Prompts because bases are constructed in that order: the settings are
// in place before the harness is built. In the body of InviteByCard's constructor they would come
// after it.
struct SocialNetworkSetUp {
    SocialNetworkSetUp() {
        // Nothing listens there: the network's reads fail at once.
        platform::Config::current().social = {.graphUrl = "http://127.0.0.1:1", .token = "t", .userId = "1"};
    }
};

/// With the social network set up and the games services signed in, two invitations open a platform card, drawn in the
/// kit. The network has no server to answer its reads.
class InviteByCard : private SocialNetworkSetUp, public Prompts {
protected:
    InviteByCard() {
        // The failing reads log this error, so it is allowed before anything can set them off.
        game.log().AllowError("Couldn't connect");
        platform::SystemCard::SetLook(&Window_SystemCard::MakeLook);
        App::social().Authenticate();
        game.Step(3);
    }

    /// The card stands for the platform's screen: the player is back when it closes, and not before.
    void PaysOnceItsCardCloses(const char* invite, const std::vector<const char*>& shown, const char* button) {
        screen->CreateInviteFriendsWindow("invite_closed");
        const int cash = Cash();
        ASSERT_TRUE(TapControl(game, invite));
        // A card may take a moment to appear, so it is waited for rather than expected after one
        // step.
        ASSERT_TRUE(game.WaitUntil(platform::SystemCard::shown, 2));
        for (const char* text : shown) EXPECT_TRUE(test::FindText(text)) << text;
        // Several steps with the card open show that time alone does not pay; the state must still
        // be waiting.
        game.Step(5);
        EXPECT_EQ(ks::RewardManager::inviteState(), RewardState::WaitAction);
        EXPECT_EQ(Cash(), cash);

        ASSERT_TRUE(test::TapText(game, button));
        // No leaving of the game is needed here, unlike with the mail: closing the card is what
        // brings the reward.
        game.Step(3);
        EXPECT_FALSE(platform::SystemCard::shown());
        EXPECT_EQ(Cash(), cash + 1000);
        ASSERT_TRUE(test::TapText(game, "OK"));
        EXPECT_THAT(stage->TakeEventNames(), testing::Contains("invite_closed"));
    }
};

TEST_F(InviteByCard, TheGamesServicesInvitePaysOnceTheirCardCloses) {
    PaysOnceItsCardCloses("inviteGameCenter_inviteFriendsWindow", {"BEST SCORES"}, "CLOSE");
}

// Differs from the games services' card in its texts and in its button, which sends instead of
// closing.
TEST_F(InviteByCard, TheSocialNetworksAppRequestIsACardThatPaysOnceItCloses) {
    PaysOnceItsCardCloses("inviteFacebook_inviteFriendsWindow", {"INVITE TO KESTROW", "STOP ZOMBIE APOCALYPSE!"},
                          "SEND");
}

TEST(SystemCards, AreDrawnInTheKitAndCloseByTheirButtonTheBackKeyOrTheirTime) {
    platform::Config::current().placeholderAdverts = true;
    test::GameHarness game;
    test::LaunchToMenu(game);
    using bmor::ads::AdManager;
    const auto card = [] { return platform::SystemCard::shown(); };

    platform::gamesServices().ShowAchievements();
    game.Step();
    EXPECT_TRUE(test::FindText("ACHIEVEMENTS") && test::FindText("CLOSE"));
    // A tap in the corner, well away from the button, must leave the card open.
    game.Tap({5, 5});
    EXPECT_TRUE(card()) << "only its button closes it";
    ASSERT_TRUE(test::TapText(game, "CLOSE"));
    EXPECT_FALSE(card());

    platform::gamesServices().ShowLeaderboards();
    game.Step();
    EXPECT_TRUE(test::FindText("BEST SCORES"));
    game.PressBack();
    game.Step();
    EXPECT_FALSE(card());
    EXPECT_FALSE(test::FindText("BEST SCORES"));

    // The skipped advert runs first and leaves the reward at 0, so the 1 after the second round is
    // earned by the advert that ran to its end.
    for (const bool skip : {true, false}) {
        ASSERT_TRUE(AdManager::IsVideoAvailable(AdManager::COINS) && AdManager::ShowRewardedVideo(AdManager::COINS));
        game.Step();
        EXPECT_TRUE(test::FindText("SECONDS LEFT"));
        if (skip) {
            ASSERT_TRUE(test::TapText(game, "SKIP"));
        }
        // After a skip this is met at once; otherwise the count-down has to finish within ten
        // seconds.
        ASSERT_TRUE(game.WaitUntil([&] { return !card(); }, 10));
        EXPECT_EQ(AdManager::GetVideoReward(AdManager::COINS), skip ? 0 : 1);
    }
}

// The kit draws the card anew whenever its face changes: every second of an advert's count-down, and whenever the rows
// of a list read otherwise. A finger held on its button across a new face stays there, and its release closes the card.
TEST(SystemCards, TheirButtonHeldAcrossANewFaceClosesThem) {
    using platform::SystemCard;
    test::GameHarness game;
    test::LaunchToMenu(game);
    SystemCard::SetLook(&Window_SystemCard::MakeLook);
    // Tells three outcomes apart: empty while the callback has not run, false when the button
    // closed the card, true when the time ran out.
    std::optional<bool> ranOut;
    int reads = 0;
    const std::pair<const char*, std::function<void()>> cards[] = {
        {"SKIP", [&] { SystemCard::ShowCountDown("Advert", 30, [&ranOut](bool out) { ranOut = out; }); }},
        {"CLOSE",
         [&] {
             SystemCard::ShowList(SystemCard::Kind::Scores, "Best scores", [&reads] {
                 // The counter makes each reading differ from the one before, which forces a new
                 // face every time the list is read.
                 return std::vector<SystemCard::Row>{{"Runs", std::to_string(++reads)}};
             });
         }},
    };
    for (const auto& [button, open] : cards) {
        // Both holds straddle the first full second: 0.1 is pressed at 0.95 and lifted at 1.05,
        // while 1.2 is pressed at 0.4 and lifted at 1.6.
        for (const double held : {0.1, 1.2}) {
            ranOut.reset();
            open();
            game.Step();
            // Found once on the first face and used for the release too, although the button has
            // been drawn anew by then.
            const engine::Vec2 point = test::FindText(button).value();
            game.Wait(1 - held / 2);  // so that the count-down's next second comes while the finger is down
            game.Press(point);
            game.Wait(held);
            // The press alone must not close the card, nor may the redrawing under the finger.
            ASSERT_TRUE(SystemCard::shown()) << button << " held " << held;
            game.Release(point);
            game.Step(2);
            EXPECT_FALSE(SystemCard::shown()) << button << " held " << held;
            if (std::string_view(button) == "SKIP") {
                EXPECT_EQ(ranOut, std::optional(false)) << held;
            }
            // Clears away a card that failed the check above, so the next round does not open on
            // top of it.
            if (SystemCard::shown()) {
                game.PressBack();
                game.Step(2);
            }
        }
    }
    // The look is not tied to the harness, so it is put back for the tests that run after this
    // one.
    SystemCard::SetLook({});
}

}  // namespace
