/*
 * Feeds touches to the two stages of touch handling, each on its own. The processor turns engine
 * touches into the UI's whole pixels and drops those that do not follow from the finger's state.
 * The gesture recogniser gets ready-made UI touches and sorts them into swipes and taps by length
 * and time. The display is 1000 by 600, which makes the limits round numbers.
 */
#include "ui/stage_test.h"
#include "ui/touch/gestures.h"

namespace {

using engine::TouchPhase;
using Phase = ui::Touch::Phase;
using SwipeType = ui::Gestures::Swipe::Type;

class Touches : public test::StageTest {
protected:
    Touches() : StageTest(1000, 600) {}

    // Goes straight to the recogniser, past the game's input. The clock stands still unless
    // seconds are given, so a plain drag counts as quick.
    void Drag(int dx, int dy, double seconds = 0) {
        gestures.AddTouch({0, 500, 300, 0, Phase::Begin});
        if (seconds > 0) game.Wait(seconds);
        gestures.AddTouch({0, 500 + dx, 300 + dy, 0, Phase::Move});
        gestures.AddTouch({0, 500 + dx, 300 + dy, 0, Phase::End});
    }

    // On a display 1000 wide a swipe takes 100 pixels or more, and a tap allows 20 pixels and 0.3
    // s.
    ui::Gestures gestures{0.1F, 0.02F, 0.3F};
};

TEST_F(Touches, AreFlippedAndThoseOutOfOrderDropped) {
    const engine::Touch raw[] = {{0, {10.9F, 0.4F}, TouchPhase::Began},
                                 {0, {}, TouchPhase::Stationary},
                                 {0, {}, TouchPhase::Began},
                                 {0, {}, TouchPhase::Ended},
                                 {0, {}, TouchPhase::Moved},
                                 {0, {}, TouchPhase::Canceled},
                                 {8, {}, TouchPhase::Began}};
    ui::TouchProcessor processor;
    processor.ProcessTouches(raw);
    // Seven touches go in and the four logged below are refused, which leaves Began, Stationary
    // and Ended.
    ASSERT_EQ(processor.touches().size(), 3U);
    EXPECT_EQ(processor.touches()[0].x, 10);
    // The y axis is turned over before the fraction is cut off: 600 - 0.4 = 599.6 gives 599.
    EXPECT_EQ(processor.touches()[0].y, 599);
    EXPECT_TRUE(game.log().Saw("invalid touch state=Begin touch phase=Began"));
    EXPECT_TRUE(game.log().Saw("invalid toush state=End touch phase=Moved"));
    EXPECT_TRUE(game.log().Saw("invalid toush state=End touch phase=Canceled"));
    EXPECT_TRUE(game.log().Saw("invalid finger id=8"));
}

TEST_F(Touches, GiveOneSwipeFromItsLengthOn) {
    const std::tuple<int, int, SwipeType> cases[] = {{100, 0, SwipeType::Right},
                                                     {80, -80, SwipeType::Right},
                                                     {-80, 80, SwipeType::Left},
                                                     {10, -100, SwipeType::Up},
                                                     {0, 150, SwipeType::Down}};
    for (const auto& [dx, dy, type] : cases) {
        gestures.ClearGestures();
        Drag(dx, dy);
        ASSERT_EQ(gestures.Swipes().size(), 1U);
        EXPECT_EQ(gestures.Swipes()[0].type, type);
        EXPECT_EQ(gestures.Swipes()[0].originX, 500);
        EXPECT_TRUE(gestures.Taps().empty());
    }
}

TEST_F(Touches, GiveATapOnlyWhenShortAndQuick) {
    // 99 pixels fall between the two limits and give nothing, and so does a still finger held for
    // 0.5 s.
    Drag(99, 0);
    Drag(0, 0, 0.5);
    EXPECT_TRUE(gestures.Swipes().empty() && gestures.Taps().empty());
    Drag(20, 0);
    ASSERT_EQ(gestures.Taps().size(), 1U);
    // A tap is placed where the finger came down, not at 520 where it left.
    EXPECT_EQ(gestures.Taps()[0].x, 500);
}

}  // namespace
