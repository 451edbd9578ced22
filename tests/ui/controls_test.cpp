/*
 * Drives single interface controls with touches and direct calls, then compares the rectangles
 * drawn, the texts shown and the events raised with exact values. The fixture supplies the game,
 * the stage and the screen and layer on which controls are created. Taking events also empties the
 * stage's queue, so each check covers what happened since the last one. Expected lists are mostly
 * complete and in order, so an extra quad or event fails a test too.
 */
#include "account/money.h"
#include "ui/stage_test.h"

namespace {

using test::Authored;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Rect;

using Controls = test::StageTest;

// A held button is drawn 3 units smaller on each side, so 100 by 40 becomes 94 by 34. Sliding off
// restores its size but does not end the press: coming back and releasing inside still fires.
TEST_F(Controls, AButtonShrinksUnderTheFingerAndFiresOnceOnAReleaseInside) {
    const auto button = screen->CreateButton(Button("10, 10, 100, 40"), "go");
    Press({50, 30});
    EXPECT_THAT(Quads(), ElementsAre(Rect{13, 13, 94, 34}));
    Move({300, 30});
    EXPECT_THAT(Quads(), ElementsAre(Rect{10, 10, 100, 40}));
    Move({60, 30});
    Release({60, 30});
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("go"));

    // None of these three may fire: a press that ends outside, one that began outside, and one
    // whose button is disabled under the finger. The one empty check at the end covers them all.
    game.Swipe({50, 30}, {300, 30});
    game.Swipe({300, 30}, {50, 30});
    Press({50, 30});
    button->setEnabled(false);
    EXPECT_THAT(Quads(), ElementsAre(Rect{10, 10, 100, 40}));
    Release({50, 30});
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
}

// Forced down, the button stays drawn 5 units in on each side even after a tap has ended, and the
// tap still counts. The events are taken after both taps, so the single name proves that the
// hidden button ignored the second.
TEST_F(Controls, AGameButtonCanBeHeldDownAndIsDeadWhileHidden) {
    const auto button = layer->CreateButton(ui::GameButton::InspectorParams{Button("0, 0, 50, 50")}, "grenade");
    button->SetForcePressed(true);
    game.Tap({25, 25});
    EXPECT_THAT(Quads(), ElementsAre(Rect{5, 5, 40, 40}));
    button->SetVisible(false);
    game.Tap({25, 25});
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("grenade"));
}

TEST_F(Controls, AMapLevelSinksAndMovesWithItsIcon) {
    const auto level =
        layer->CreateMapLevel(Authored<ui::MapLevel::InspectorParams>(
                                  R"({"style": ["ui:white", 60], "pos": [100, 100], "icon": ["ui:lock", 10, 20, 30]})"),
                              "level");
    Press({110, 110});
    // Picture and icon each lose 6 units of size, centred across but with the bottom edge kept:
    // 106 + 54 is still 160, and 126 + 24 is still 150.
    EXPECT_THAT(Quads(), ElementsAre(Rect{103, 106, 54, 54}, Rect{113, 126, 24, 24}));
    Release({110, 110});
    level->SetPos(200, 0);
    EXPECT_THAT(Quads(), ElementsAre(Rect{200, 0, 60, 60}, Rect{210, 20, 30, 30}));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("level"));
}

// The box changes on the press, before the release. Setting it to the value it already has reports
// nothing, so the two calls after the release add only the false.
TEST_F(Controls, ACheckBoxReportsEveryChange) {
    const auto box = screen->CreateCheckBox(Authored<ui::CheckBox::InspectorParams>(R"(["$check", 0, 0])"), "music");
    Press({20, 20});
    EXPECT_TRUE(box->isChecked());
    Release({20, 20});
    box->SetChecked(true);
    box->SetChecked(false);
    game.Step();
    std::vector<bool> reports;
    for (const ui::Event& e : stage->TakeEvents()) reports.push_back(*e.param().As<bool>());
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsTheFingerAnywhereOnceItHoldsIt) {
    screen->CreateSlider(Authored<ui::Slider::InspectorParams>(R"(["$slider", 96, 0, 208, 28])"), "volume");
    Press({150, 14});
    Move({400, 300});
    Move({500, 300});
    Release({90, 14});
    std::vector<float> reports;
    for (const ui::Event& e : stage->TakeEvents()) reports.push_back(*e.param().As<float>());
    // The press at 150 gives 0.25, as on a travel from 100 to 300. Both moves lie beyond the end
    // and clamp to 1, which is reported once; the release at 90 clamps to 0 and is reported as
    // well.
    EXPECT_THAT(reports, ElementsAre(0.25F, 1, 0));
}

TEST_F(Controls, ABarIsCutAtItsValue) {
    const auto bar = screen->CreateProgress(Authored<ui::Progress::InspectorParams>(
        R"({"_Background": ["ui:white", 110, 20], "_Slider": ["ui:white", 101, 10], "_Icon": ["ui:white", 4]})"));
    bar->SetValue(0.5F);
    // Half of 101 is 50.5, cut to a whole 50, and the icon starts where the bar stops.
    EXPECT_THAT(Quads(), ElementsAre(Rect{0, 0, 110, 20}, Rect{0, 0, 50, 10}, Rect{50, 0, 4, 4}));
    bar->SetValue(7);
    EXPECT_EQ(bar->value(), 1);
}

// The panel is drawn as nine quads, the fifth being its middle: 300 by 100 less 18 on every side
// leaves 264 by 64. A height of 18 cannot hold two such corners, so they shrink to 9, while rect()
// keeps the authored size.
TEST_F(Controls, APanelKeepsItsCornersUntilTheyNoLongerFit) {
    const auto card = screen->CreateImage(Authored<ui::Image::InspectorParams2>(R"(["$card", 0, 0, 300, 100])"));
    ASSERT_EQ(Quads().size(), 9U);
    EXPECT_EQ(Quads()[4], (Rect{18, 18, 264, 64}));
    card->SetRect({0, 0, 300, 18});
    EXPECT_EQ(Quads()[0], (Rect{0, 0, 9, 9}));
    EXPECT_EQ(card->rect(), (Rect{0, 0, 300, 100}));
}

TEST_F(Controls, AnAnimationEndsHiddenOrLoops) {
    auto params = Authored<ui::Image_Animated::InspectorParams>(
        R"({"_Frames": ["ui:badge_1", "ui:badge_2", null, "ui:badge_3", "ui:badge_4"], "_FPS": 8})");
    const auto once = screen->CreateAnimatedImage(params);
    // Updates take seconds and add up, so dividing by the rate of 8 lets the test count in frames:
    // 2.5 is still running, 3.5 is complete and draws nothing.
    once->ManualUpdate(2.5F / 8);
    EXPECT_EQ(once->currentFrame(), 2);
    EXPECT_FALSE(once->complete());
    once->ManualUpdate(1.0F / 8);
    EXPECT_TRUE(once->complete());
    EXPECT_THAT(Quads(), IsEmpty());

    params._Loop = true;
    const auto looping = screen->CreateAnimatedImage(params);
    // Here 3.5 frames wrap to the start instead of completing, an update of no time changes
    // nothing, and one longer than the whole animation still lands on a valid frame.
    for (const auto& [frames, shown] : {std::pair{3.5F, 0}, {0, 0}, {10.5F, 2}}) {
        looping->ManualUpdate(frames / 8);
        EXPECT_EQ(looping->currentFrame(), shown);
    }
}

TEST_F(Controls, ANumberGrowsFromItsAnchorAndWaitsWhileHidden) {
    const auto number = screen->CreateNumber(
        12345, Authored<ui::Number::InspectorParams>(R"([["ui:digits", 20, 30], 500, 0, "TL/TR"])"));
    number->setValue(123);
    // Three digits of 20 end at the anchor's 500, so the number grows leftwards from 440.
    EXPECT_THAT(Quads(), ElementsAre(Rect{440, 0, 20, 30}, Rect{460, 0, 20, 30}, Rect{480, 0, 20, 30}));
    number->setVisible(false);
    // A value set while hidden is kept and appears on showing, with a negative one shown as 0.
    number->setValue(-5);
    EXPECT_THAT(Quads(), IsEmpty());
    number->setVisible(true);
    EXPECT_THAT(test::ShownTexts(), ElementsAre("0"));
}

TEST_F(Controls, MoneyShowsCoinsBeforeCashAndEndsWithItsSign) {
    const auto money =
        screen->CreateMoney(ks::Money(900, 25), false, Authored<ui::MoneyControl::InspectorParams>(R"([24, 0, "TR"])"));
    EXPECT_THAT(test::ShownTexts(), ElementsAre("25"));
    EXPECT_THAT(Quads(), testing::Contains(Rect{972, -1, 28, 28}));
    // The sign spans 972 to 1000 and the rect ends 3 units before it, so rect() does not include
    // the sign.
    EXPECT_EQ(money->rect().xMax(), 969);
}

TEST_F(Controls, ATimerCountsDownToZero) {
    const auto timer = screen->CreateTimer(ks::TimeSpan::FromSeconds(3725), {});
    EXPECT_THAT(test::ShownTexts(), ElementsAre("01:02:05"));
    // Two hours outlast the 3725 seconds, and the timer stops at zero instead of going negative.
    // Hours are not folded into days, so 100 of them print in full.
    game.MoveClock(std::chrono::hours(2));
    timer->Update();
    EXPECT_THAT(test::ShownTexts(), ElementsAre("00:00:00"));
    EXPECT_EQ(ui::TimeControl::Format(ks::TimeSpan::FromHours(100)), "100:00:00");
}

TEST_F(Controls, ATextShrinksToItsWidthAndSurvivesAnyBytes) {
    const auto text =
        screen->CreateText(Authored<ui::StaticText::InspectorParams>(R"(["A very long name indeed", 0, 0, 30, 120])"));
    EXPECT_EQ(text->rect().width, 120);
    // The byte 0xff never occurs in valid UTF-8, yet the text must still draw. Z also ends the
    // escape before it: a letter from A to F there would be read as another hex digit.
    text->SetText("\xff\xe4\xb8\xadZ");
    EXPECT_EQ(Quads().size(), 1U);
}

TEST_F(Controls, ATurnButtonHasRoomForSwipesAndASweepingBand) {
    const auto turn = layer->CreateButton(Authored<ui::TurnButton::InspectorParams>(
        R"({"image": ["ui:right", 200, 200, 100, 80], "wave": "ui:white", "activated": "ui:tick", "waveWidth": 20, "waveFreq": 1, "left": true})"));
    // The touch area adds 10 units at each side and 32 above and below the 100 by 80 picture.
    EXPECT_EQ(turn->touchRect(), (Rect{190, 168, 120, 144}));
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        turn->ManualUpdate();
    }
    // Thirty frames are half a second, half a sweep at a frequency of 1, so the band is at the
    // picture's middle.
    EXPECT_NEAR(Quads().at(1).x, 250, 2);
    turn->SetActivated();
    turn->Reset();
    EXPECT_EQ(Quads().size(), 1U);
    turn->SetVisible(false);
    EXPECT_FALSE(turn->Pick(250, 250));
    turn->SetVisible(true);
    EXPECT_EQ(Quads().size(), 2U);
}

// Default parameters name no picture. Each control must still accept its calls, draw nothing and
// raise no event when tapped.
TEST_F(Controls, WithoutPicturesAreInert) {
    screen->CreateImage(ui::Image::InspectorParams2())->SetRect({0, 0, 9, 9});
    screen->CreateAnimatedImage({})->ManualUpdate(1);
    screen->CreateNumber(5, {});
    screen->CreateProgress({})->SetValue(1);
    screen->CreateButton({._Text = "GO"}, "go");
    layer->CreateButton(ui::TurnButton::InspectorParams())->ManualUpdate();
    game.Tap({0, 0});
    EXPECT_THAT(Quads(), IsEmpty());
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
}

}  // namespace
