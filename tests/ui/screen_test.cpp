/*
 * Plays through a screen's windows and dialogs as a player would: it opens them, presses back,
 * taps their buttons, and compares the texts shown and the events fired. Button events land in the
 * stage's queue, from which a test takes them, while the screen's own events are handled as frames
 * run. Frames therefore matter: a test steps after opening something, and waits where a window
 * holds back its buttons. The last tests need no stage and check display modes and the parameter
 * holder directly. Device settings and layers are shared state.
 */
#include "account/money.h"
#include "engine/authoring/component_registry.h"
#include "engine/host/device.h"
#include "menu/shop/shop_params.h"
#include "menu/widgets/widget_badge.h"
#include "menu/widgets/widget_timer_button.h"
#include "platform/system_card.h"
#include "support/saved_game_reply.h"
#include "ui/stage_test.h"
#include "ui/window.h"

namespace {

using test::ShowsText;
using test::TapControl;
using test::TapText;
using testing::ElementsAre;
using testing::IsEmpty;

class Note : public ui::Window {
public:
    // Gets its arguments through OpenWindow, and adds the text only if the window could be set up.
    void Init(const std::string& text, ui::LayerManager& layers) {
        if (InitWindow(layers, "note")) CreateText(text, ui::InspectorPos());
    }
    // Asks the screen by an event to remove the window instead of destroying it here.
    void CloseWindow() override { FireEvent(DESTROY_CUSTOM_WINDOW); }
};

class Screens : public test::StageTest {
protected:
    void OpenNote(const std::string& text) {
        // Note exists in these tests alone, so its type is registered before a component of it is
        // added. A test may open several notes, which repeats the registration.
        engine::RegisterComponent<Note>();
        screen->OpenWindow(ui::Ref<Note>(&engine::GameObject::Create("Note").AddComponent<Note>()), text);
    }

    void Back() {
        game.PressBack();
        // More than one frame, so that an event fired in answer to the key is handled too before
        // the test looks.
        game.Step(2);
    }
};

TEST_F(Screens, BackClosesTheDialogThenTheWindowThenAsksToQuit) {
    OpenNote("note");
    screen->CreateTimeoutDialog();
    Back();
    // One press takes away the dialog only; the window under it needs its own.
    EXPECT_THAT(test::ShownTexts(), ElementsAre("note"));
    Back();
    EXPECT_FALSE(screen->anyWindowPresent());
    Back();
    EXPECT_TRUE(ShowsText("Do you sure you want to") && ShowsText("quit the game?"));
    ASSERT_TRUE(TapText(game, "no"));
    EXPECT_FALSE(screen->dialogPresent() || engine::Device::quitRequested());
    Back();
    ASSERT_TRUE(TapText(game, "yes"));
    EXPECT_TRUE(engine::Device::quitRequested());
}

TEST_F(Screens, ADialogBlocksWhatIsBehindItAndStaysUntilItsYesIsHandled) {
    screen->CreateButton(Button("0, 0, 50, 50"), "behind");
    screen->CreateYesNoDialog("first", "", "first_yes");
    screen->CreateYesNoDialog("second", "", "second_yes");
    // TapControl is true once it has found the control and tapped its place. Whether the control
    // answered shows in the event names, and "behind" is missing there.
    ASSERT_TRUE(TapControl(game, "behind"));
    ASSERT_TRUE(TapText(game, "yes"));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("second_yes"));
    // The test took "second_yes" out of the queue itself, so nobody has handled it and the dialog
    // is still up. The second dialog has replaced the first.
    EXPECT_TRUE(ShowsText("second") && !ShowsText("first"));
}

// What comes up by itself, as a finished upgrade's question or a save found on the server, comes up under a finger that
// may rest on a button: the release is the window's, and the window's own buttons work from the next touch on.
TEST_F(Screens, AWindowThatComesUpUnderAFingerTakesItsTouchFromTheButtonBehind) {
    const std::pair<std::function<void()>, const char*> openings[] = {
        {[&] { screen->CreateYesNoDialog("Pistol upgrade finished.", "", "dialog_yes"); }, "dialog_yes"},
        {[&] { screen->CreateCloudSynkWindow(test::SavedGameReply({.rank = 12})); }, "download_cloudSynkWindow"},
    };
    screen->CreateButton(Button("0, 0, 50, 50"), "behind");
    for (const auto& [open, own] : openings) {
        Press({25, 25});
        open();
        game.Step();
        Release({25, 25});
        EXPECT_THAT(stage->TakeEventNames(), IsEmpty()) << own;
        // The choices of the cloud-save window take no tap before half a second has passed.
        game.Wait(0.5);
        ASSERT_TRUE(TapControl(game, own));
        EXPECT_THAT(stage->TakeEventNames(), ElementsAre(own));
        // Each round opened just one of the two, so one of these calls finds nothing to destroy.
        // Both are made to leave the next round a clear screen.
        screen->DestroyDialog();
        screen->DestroyCustomWindow();
    }
}

// A window takes only the touches of what it covers: the cloud-save window opens on its own layer under a dialog, and
// a dialog opens over a window of the same render layer.
TEST_F(Screens, AWindowTakesTheFingerOnlyFromWhatItCovers) {
    const struct {
        std::function<void()> below;
        const char* held;
        std::function<void()> opened;
        bool fires;
    } cases[] = {
        {[&] { screen->CreateYesNoDialog("Leave the level?", "", "dialog_yes"); }, "dialog_yes",
         [&] { screen->CreateCloudSynkWindow(test::SavedGameReply({.rank = 12})); }, true},
        {[&] { screen->CreateUpdatingWeaponWindow(); }, "finish_unfinishedWeaponUpgrade",
         [&] { screen->CreateYesNoDialog("Pistol upgrade finished.", "", "dialog_yes"); }, false},
    };
    for (const auto& [below, held, opened, fires] : cases) {
        below();
        game.Step();
        // Looked up after a frame and before the second window opens, so this is where the button
        // showed when the finger came down.
        const engine::Vec2 point = test::FindControl(held).value();
        Press(point);
        opened();
        game.Step();
        Release(point);
        // The dialog in the first case keeps its touch and fires; the weapon window in the second
        // is covered and loses it.
        EXPECT_EQ(stage->TakeEventNames(), fires ? std::vector<std::string>{held} : std::vector<std::string>{}) << held;
        screen->DestroyDialog();
        screen->DestroyCustomWindow();
    }
}

// The cloud-save window comes by itself, and either of its choices replaces a save: a tap meant for what was there a
// moment ago chooses nothing, and the player's own tap after half a second does.
TEST_F(Screens, TheCloudSaveChoicesTakeNoTapInTheirFirstHalfSecond) {
    for (const char* choice : {"download_cloudSynkWindow", "upload_cloudSynkWindow"}) {
        // A new window for each choice starts the half second afresh, so the second choice is held
        // back as well.
        screen->CreateCloudSynkWindow(test::SavedGameReply({.rank = 12}));
        game.Step();
        ASSERT_TRUE(TapControl(game, choice));
        EXPECT_THAT(stage->TakeEventNames(), IsEmpty()) << choice;
        game.Wait(0.5);
        ASSERT_TRUE(TapControl(game, choice));
        EXPECT_THAT(stage->TakeEventNames(), ElementsAre(choice));
        screen->DestroyCustomWindow();
    }
}

// A platform card, as an advert that a screen shows by itself, comes over the finger as a window does: the button held
// under it fires nothing on the release, and answers the next tap once the card has gone.
TEST_F(Screens, APlatformCardThatComesUpUnderAFingerTakesItsTouchFromTheButtonBehind) {
    screen->CreateButton(Button("0, 0, 50, 50"), "behind");
    Press({25, 25});
    platform::SystemCard::ShowList(platform::SystemCard::Kind::Scores, "Best scores",
                                   [] { return std::vector<platform::SystemCard::Row>(); });
    game.Step();
    // The finger also moves while the card is up, and neither that nor the release may bring the
    // button's touch back.
    Move({30, 30});
    Release({30, 30});
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
    game.PressBack();
    game.Step(2);
    ASSERT_FALSE(platform::SystemCard::shown());
    ASSERT_TRUE(TapControl(game, "behind"));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("behind"));
}

TEST_F(Screens, ClosingAWindowThatIsGoneDoesNothing) {
    OpenNote("old");
    // The event names the window it means. It is still queued when "new" takes the place of "old",
    // so by the time it is handled its window is gone.
    screen->FireEvent({ui::Screen::CLOSE_THIS_WINDOW, screen->customWindow()});
    // A number in place of a window must not close whatever happens to be open.
    screen->FireEvent({ui::Screen::CLOSE_THIS_WINDOW, 5});
    OpenNote("new");
    game.Step(3);
    EXPECT_THAT(test::ShownTexts(), ElementsAre("new"));
}

TEST_F(Screens, TheWaitWindowCountsCappedTimeAndHoldsOffTheQuitQuestion) {
    screen->CreateWaitWindow();
    game.SetFrameRate(0.2);
    game.Step(2);
    // At 0.2 frames a second two frames last 10 s, but each adds at most 1 s to the wait.
    EXPECT_FLOAT_EQ(screen->waitTime(), 2);
    Back();
    EXPECT_FALSE(screen->dialogPresent());
    screen->DestroyWaitWindow();
    screen->CreateWaitWindow();
    EXPECT_EQ(screen->waitTime(), 0);
}

TEST_F(Screens, OnlyAPriceWithoutCashLeadsToTheBank) {
    screen->CreateNoEnoughMoneyDialog({10, 50});
    EXPECT_TRUE(ShowsText("not enough cash"));
    // The first number of a price is its cash. With 10 the message is about cash; with 0 the
    // dialog offers the shop, and the two further arguments travel in the event's ShopParams.
    screen->CreateNoEnoughMoneyDialog({0, 50}, MenuScreen::Map, 7);
    ASSERT_TRUE(TapControl(game, "screen_shop"));
    const auto params = stage->TakeEvents().at(0).param().ValueOr(ShopParams());
    EXPECT_TRUE(params.tab == ShopTab::Bank && params.onlyBank && params.menuScreen == MenuScreen::Map);
    EXPECT_EQ(params.screenParams.ValueOr(0), 7);
}

TEST_F(Screens, TheCloudWindowIgnoresBackAndHandsItsRequestOn) {
    // Without a request there is nothing to choose from, and no window opens.
    screen->CreateCloudSynkWindow(nullptr);
    EXPECT_FALSE(screen->anyWindowPresent());
    const auto request = test::SavedGameReply({.rank = 12, .time = "1 Mar 2026 21:40"});
    screen->CreateCloudSynkWindow(request);
    Back();
    EXPECT_THAT(test::ShownTexts(), testing::IsSupersetOf({"12", "1 Mar 2026 21:40"}));
    game.Wait(0.5);
    ASSERT_TRUE(TapControl(game, "download_cloudSynkWindow"));
    // Compares pointers: the event must carry the very request the window was given, not an equal
    // copy.
    EXPECT_EQ(stage->TakeEvents().at(0).param().Shared<ks::GameServer_Azure::IRequest>(), request);
}

TEST_F(Screens, ALoginThatDoesNotSucceedEndsItsWait) {
    using Status = ks::Facebook::ActionStatus::Status;
    // Makes the protected status reachable, so a test can set the state of the login without a
    // real one.
    struct Lobby : ui::Screen {
        using Screen::m_facebookStatus;
    };
    auto& lobby = engine::GameObject::Create("Lobby").AddComponent<Lobby>();
    lobby.Init(stage->layers(), {});
    game.SetFrameRate(1);
    // The loop below calls ManualUpdate without running frames, so this frame at one per second
    // sets the time that each of its rounds adds.
    game.Step();

    const std::tuple<Status, int, std::vector<std::string>> cases[] = {
        {Status::Cancelled, 0, {}},
        {Status::Error, 0, {"An error occurred", "OK"}},
        {Status::Processing, 16, {"Timeout expired", "OK"}}};
    for (const auto& [status, seconds, texts] : cases) {
        lobby.m_facebookStatus = std::make_shared<ks::Facebook::ActionStatus>(status);
        lobby.CreateWaitWindow();
        int waited = 0;
        // A login still in progress goes on waiting at 15 s and gives up at 16 s. The limit of 60
        // rounds ends the loop if the wait never does.
        for (; waited < 60 && !lobby.ProcessFacebookLogin("logged"); ++waited) lobby.ManualUpdate();
        EXPECT_EQ(waited, seconds);
        // The error dialog is not closed between the cases, so the exact list also shows that the
        // timeout dialog replaced it.
        EXPECT_EQ(test::ShownTexts(), texts);
    }
}

TEST_F(Screens, LeaveNothingBehind) {
    OpenNote("note");
    screen->CreateNoEnergyDialog();
    screen->CreateWaitWindow();
    engine::DestroyNow(&screen->gameObject());
    // Covers the layers of the window, the dialog and the wait window as well as the screen's own.
    EXPECT_THAT(ui::Layer::all(), IsEmpty());
}

TEST_F(Screens, ATimerButtonGoesWithItsWidgetAndABadgeHasALastPicture) {
    const auto offer = screen->CreateWidget(engine::Resources::Load<Widget_TimerButton>("Widgets/TimerButton"), {},
                                            ks::TimeSpan::FromMinutes(1), "offer");
    EXPECT_TRUE(ShowsText("00:01:00"));
    ui::View::DestroyGui(offer);
    game.Tap({20, 20});
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());

    for (const int number : {0, 70})
        screen->CreateWidget(engine::Resources::Load<Widget_Badge>("Widgets/Badge"), {}, number);
    // Two badges give one quad: 0 shows none, and 70, past the last picture, shows that one. A
    // quad left by the timer button would appear here too.
    EXPECT_THAT(Quads(), ElementsAre(ui::Rect{0, 0, 32, 32}));
}

TEST(Screen, TheLargestModeIsOneAtLeastAsWideAndAsTallAsTheBestSoFar) {
    using Mode = engine::DisplayMode;
    const struct {
        std::vector<Mode> modes;
        std::optional<Mode> largest;
    } cases[] = {
        {{}, std::nullopt},
        {{{800, 600, 60}, {1920, 1080, 60}, {1280, 720, 60}}, Mode{1920, 1080, 60}},
        // Wider but shorter replaces nothing, so the first of two such modes stays.
        {{{1280, 1024, 60}, {1920, 1000, 60}}, Mode{1280, 1024, 60}},
        // Of the same size the last wins: the desktop lists its fastest refresh last.
        {{{1920, 1080, 50}, {1920, 1080, 60}}, Mode{1920, 1080, 60}},
    };
    for (const auto& [modes, largest] : cases) EXPECT_EQ(ui::Screen::LargestDisplayMode(modes), largest);
}

TEST(Screen, SwitchesToFullScreenInTheLargestModeOfTheDevice) {
    EXPECT_FALSE(ui::Screen::SwitchToFullscreen());  // a device with no display

    std::vector<engine::DisplayMode> switched;
    engine::Device::Describe({.displayModes =
                                  [] {
                                      return std::vector<engine::DisplayMode>{{800, 600}, {1600, 900}};
                                  },
                              .switchToFullscreen =
                                  [&](const engine::DisplayMode& mode) {
                                      switched.push_back(mode);
                                      return true;
                                  }});
    EXPECT_TRUE(ui::Screen::SwitchToFullscreen());
    EXPECT_THAT(switched, ElementsAre(engine::DisplayMode{1600, 900}));
    // The device would otherwise keep a callback that refers to the local list after the test has
    // ended.
    engine::Device::Describe({});
}

TEST(Param, AnswersOnlyForTheTypeThatItHolds) {
    const auto shared = std::make_shared<ShopParams>();
    EXPECT_EQ(ui::Param(shared).As<ShopParams>(), shared.get());
    // Wrapping the contents of another Param does not nest them: the float comes out as it went
    // in.
    EXPECT_EQ(ui::Param(ui::Param(1.5F).any()).ValueOr(0.0F), 1.5F);
    // No conversion between number types takes place.
    EXPECT_EQ(ui::Param(1.5F).As<int>(), nullptr);
    EXPECT_EQ(ui::Param().As<ui::Window>(), nullptr);
}

}  // namespace
