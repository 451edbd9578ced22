/*
 * Plays the intro in game time and checks its fading panels, its buttons and where it leads: the
 * tutorial level on a first run, the map on a replay.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "level/level.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using State = App::State;

// Gives -1 when no such layer exists, which no expected alpha can match, so a missing panel fails
// the comparison.
float FadingPanelAlpha() {
    const auto fading = std::ranges::find(ui::Layer::all(), "intro_new", &ui::Layer::name);
    return fading != ui::Layer::all().end() ? (*fading)->renderer().alpha() : -1;
}

// The 30 seconds under the quit dialog must not count: the alpha stays near 0.5, and "go" replaces
// "skip_intro" between 4.4 + 16.5 = 20.9 and 21.9 seconds of intro time.
TEST(Intro, PanelsFadeInOnTimeWaitForTheQuitDialogAndEndWithGo) {
    test::GameHarness game;
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == State::Intro; }));
    game.Wait(4.4);
    EXPECT_NEAR(FadingPanelAlpha(), 0.5, 0.08);

    game.PressBack();
    game.Wait(30);
    EXPECT_TRUE(test::ShowsText("quit the game?"));
    EXPECT_NEAR(FadingPanelAlpha(), 0.5, 0.1);
    game.PressBack();
    game.Wait(16.5);
    EXPECT_TRUE(test::FindControl("skip_intro") && !test::FindControl("go"));
    game.Wait(1);
    EXPECT_TRUE(test::FindControl("go") && !test::FindControl("skip_intro"));
}

TEST(Intro, TheFirstLeadsToTheTutorial) {
    test::GameHarness game;
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("skip_intro").has_value(); }));
    // The tutorial level has to be set before the tap, since skipping leads straight to loading
    // it.
    App::globalParams()._Tutorial._Level = engine::Resources::Load<ks::Level>("Levels/Downtown/level01");
    game.Tap(*test::FindControl("skip_intro"));
    EXPECT_TRUE(game.WaitUntil([] { return App::state() == State::LoadGameLevel; }, 0.1));
    EXPECT_TRUE(App::account().settings().introShown);
}

TEST(Intro, AReplayEndsOnTheMap) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    App::StartIntro(true);
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("go").has_value(); }));
    ASSERT_TRUE(test::TapControl(game, "go"));
    ASSERT_TRUE(game.WaitUntil(App::onMenu));
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Map);
}

}  // namespace
