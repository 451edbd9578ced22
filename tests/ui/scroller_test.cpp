/*
 * Drags, flings and pages a scrolling layer and checks where its content comes to rest and who
 * gets the touch. The fixture's window is 1000 wide over content of 4000, so positions run from 0
 * to 3000. GetXY counts forward, while Offset gives the content's shift on the screen, which is
 * negative once it has scrolled. Time passes by frames, so the frame rate a test sets decides how
 * many samples a fling is measured from.
 */
#include "ui/stage_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scroller : public test::StageTest {
protected:
    static constexpr ui::Rect WINDOW{100, 100, 1000, 400};

    Scroller() : StageTest(1280, 720) {
        layer->SetScroller({0, 0, 4000, 0}, WINDOW, 0.4F);
        layer->CreateButton(Button("320, 120, 80, 80"), "item");
        scroller = layer->scroller();
    }

    // Where the layer's origin shows, measured from the window's left edge; 0 means not scrolled.
    float Offset() const { return layer->renderer().ToScreen({}).x - WINDOW.x; }

    // The middle of the button on the screen: design units are 1.25 pixels here, so (320 + 40) *
    // 1.25 + 100 = 550 and (120 + 40) * 1.25 + 100 = 300.
    const engine::Vec2 onItem{550, 300};
    engine::Ref<ui::LayerScroller> scroller;
};

TEST_F(Scroller, ADragOfAHundredthOfTheWidthScrollsAndCancelsTheButton) {
    Press(onItem);
    // A hundredth of the 1280 pixels is 12.8, so 12 is still a press on the button and 13 is a
    // drag.
    Move(onItem - engine::Vec2(12, 0));
    EXPECT_EQ(Offset(), 0);
    Release(onItem - engine::Vec2(12, 0));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("item"));

    Press(onItem);
    Move(onItem - engine::Vec2(13, 0));
    EXPECT_LT(Offset(), 0);
    Release(onItem - engine::Vec2(13, 0));
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
}

TEST_F(Scroller, AFlingGlidesToRestInItsDuration) {
    game.SetFrameRate(128);
    Press({1000, 200});
    for (int x = 990; x > 800; x -= 10) Move({x, 200});
    Release({800, 200});
    game.Wait(0.35);
    EXPECT_TRUE(scroller->onScroll());
    // 0.35 s lies within the duration of 0.4 s, and 0.42 s in total lies past it.
    game.Wait(0.07);
    EXPECT_FALSE(scroller->onScroll());
    // Six samples fit into 0.05 s: 50 pixels in 6/128 s, for half of 0.4 s.
    EXPECT_EQ(scroller->GetXY(), glm::ivec2(200 + 213, 0));
    EXPECT_EQ(Offset(), -413);
}

TEST_F(Scroller, GlidesOnSlowFramesTooButNotAfterTheFingerRested) {
    game.SetFrameRate(30);
    for (const double rest : {0.0, 0.3}) {
        Press({1000, 450});
        for (int x = 950; x >= 800; x -= 50) Move({x, 450});
        // A finger that rests for 0.3 s leaves no recent movement, so the release has no speed to
        // glide with.
        if (rest > 0) game.Wait(rest);
        Release({800, 450});
        const int released = scroller->GetXY().x;
        game.Wait(0.5);
        EXPECT_EQ(scroller->GetXY().x > released, rest == 0);
    }
}

TEST_F(Scroller, IgnoresTapsAndTouchesOutsideAndStopsAtItsEnds) {
    game.Tap({200, 200});
    EXPECT_FALSE(scroller->onScroll());
    // Begins above the window, at y = 50, so it does not scroll although it crosses the window's
    // width. The next one begins inside but pulls back past the start.
    game.Swipe({1000, 50}, {200, 50});
    game.Swipe({200, 400}, {900, 150});
    game.Wait(0.5);
    EXPECT_EQ(scroller->GetXY(), glm::ivec2(0, 0));
    scroller->SetXY(9000, 50);
    // The content has no height to scroll, so the 50 is dropped, and 9000 stops at 4000 - 1000.
    EXPECT_EQ(scroller->GetXY(), glm::ivec2(3000, 0));
}

TEST_F(Scroller, RestsOnWholePages) {
    scroller->SetScrollStep(1000);
    scroller->SetCurrentPage(2);
    scroller->List(true);
    // Opposite steps from page 2 would cancel out, but with no frame between them just one counts,
    // and page 3 is reached.
    scroller->List(false);
    game.Wait(0.5);
    EXPECT_EQ(scroller->GetXY().x, 3000);

    // 90 of 1000 pixels are enough to turn a page the way the finger went, where the nearest page
    // would be the old one.
    for (const auto& [travel, page] : {std::pair{90, 2}, {90, 1}, {-90, 2}}) {
        Press({600, 450});
        for (int step = 1; step <= 3; ++step) Move({600 + travel * step / 3, 450});
        Release({600 + travel, 450});
        game.Wait(0.5);
        EXPECT_EQ(scroller->GetXY().x, page * 1000);
    }
}

TEST_F(Scroller, ButtonsAreHitWhereTheyShowAfterACancelledDrag) {
    Press({900, 450});
    Move({600, 450});
    engine::Input::CancelAll();
    game.Step();
    EXPECT_EQ(Offset(), -300);
    ASSERT_TRUE(test::TapControl(game, "item"));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("item"));
}

// What has been dragged out of the window is not shown there, and must not catch the touches meant for what is.
TEST_F(Scroller, AButtonDraggedOutOfTheWindowTakesNoTouch) {
    Press({900, 450});
    Move({400, 450});
    engine::Input::CancelAll();
    game.Step();
    ASSERT_EQ(Offset(), -500);
    // The button now spans 0 to 100 across, just left of the window that begins at 100.
    game.Tap(onItem - engine::Vec2(500, 0));
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
}

TEST_F(Scroller, TakesTouchesAgainAfterItsLayerWasDisabledDuringADrag) {
    Press({900, 450});
    Move({600, 450});
    layer->setEnabled(false);
    // The layer is disabled and misses this release, so the scroller has to end its drag without
    // it. The distance scrolled stays.
    Release({600, 450});
    layer->setEnabled(true);
    EXPECT_FALSE(scroller->onScroll());
    game.Tap(onItem - engine::Vec2(300, 0));
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("item"));
}

TEST_F(Scroller, AnAttachedOneGetsOnlyWhatEarlierControlsLeave) {
    const auto sheet = stage->layers().CreateLayer("sheet", ui::RenderLayer::Layer1);
    sheet->CreateButton(Button("400, 200, 80, 80"), "first");
    ui::LayerScroller attached;
    attached.Init({0, 0, 4000, 720}, ui::UI::screenRect(), 0, sheet);
    // This swipe begins on "first", which was created before the scroller was attached and so
    // keeps the touch. The next begins on free ground and moves the content by its 300 pixels; a
    // duration of 0 leaves no glide.
    game.Swipe(onItem, {100, 300});
    EXPECT_EQ(attached.GetXY().x, 0);
    game.Swipe({1000, 600}, {700, 600});
    EXPECT_EQ(attached.GetXY().x, 300);
}

}  // namespace
