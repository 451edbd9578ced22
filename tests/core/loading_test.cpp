/*
 * Checks the loading screens and the fading overlay by feeding them time in chosen portions.
 * Layout tests build a screen from the authored parameters and search the controls of its layer,
 * whose order and types show what was placed. Overlay tests make a copy of the authored prefab,
 * let the game clock run and then update the copy by hand, so that each change of state falls in a
 * known update.
 */
#include <gtest/gtest.h>

#include "core/loading/faded_overlay.h"
#include "core/loading/loading_level.h"
#include "engine/assets/resources.h"
#include "level/generated_level_base.h"
#include "level/goals/level_progress_helper.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "support/game_harness.h"
#include "support/services.h"

namespace ks {
namespace {

using engine::Resources;

class LoadingTest : public ::testing::Test {
protected:
    // The game harness is a member and so already exists when the services start.
    LoadingTest() { test::StartServices(); }

    // Gives the number of controls when no image is visible. The cast to a reference throws for
    // any other kind of control, so the layer may hold images only.
    static int VisibleImageIndex(const ::ui::Layer& layer) {
        const auto& controls = layer.baseControls();
        const auto shown = std::ranges::find_if(
            controls, [](const auto& control) { return dynamic_cast<const ::ui::Image&>(*control).visible(); });
        return static_cast<int>(shown - controls.begin());
    }

    // Recognises a tip by its text, since nothing else tells it from the other labels.
    static bool ShowsTip(Loading& screen) {
        const std::vector<std::string>& tips = Resources::Load<LoadingTips>("Loading/Tips")->_Tips;
        return std::ranges::any_of(screen.layer().baseControls(), [&tips](const auto& control) {
            const auto* text = dynamic_cast<const ::ui::StaticText*>(control.get());
            return text && std::ranges::count(tips, text->text()) > 0;
        });
    }

    test::GameHarness m_game;
};

TEST_F(LoadingTest, TheIndicatorStepsOneFrameAfterAStallAndLoops) {
    // The three images are the same sprite; the tests tell them apart by position.
    const ui::Style_Image frame{._Sprite = engine::Sprite::Find("loading:tape0").value(), ._Width = 9, ._Height = 9};
    ::ui::Layer layer("indicator", ::ui::RenderLayer::Layer3);
    Loading_Progress progress;
    progress.Init({._Images = {frame, frame, frame}, ._FPS = 10}, {}, ::ui::UI::screenRect(), layer);

    // At 10 images a second each lasts 0.1. The full second moves on by one image only, and the
    // steps after it fit 0.06 carried over: 0.07 stays, 0.12 moves on and leaves 0.02, and the
    // next 0.12 wraps to the first.
    const std::pair<float, int> steps[] = {{0.06f, 0}, {1.0f, 1}, {0.01f, 1}, {0.05f, 2}, {0.1f, 0}};
    for (const auto& [seconds, expected] : steps) {
        progress.ManualUpdate(seconds);
        EXPECT_EQ(VisibleImageIndex(layer), expected);
    }
}

TEST_F(LoadingTest, ASurvivalLevelShowsItsRewardsInPlaceOfATip) {
    const auto& params = Resources::Load<Inspector_Loading_Level>("Loading/Loading_Level")->_LevelLoading;
    LevelDesc level;
    GeneratedLevel run;
    LevelProgress_Survivial goal;
    level._GeneratedLevel = &run;
    run._LevelProgress = &goal;
    Loading_Level withoutRewards(params, &level);
    EXPECT_TRUE(ShowsTip(withoutRewards));

    // Any image will do, as its mere presence switches the tip off. The second screen is built
    // after this change.
    goal._RewardsLine = params._Background._Image;
    Loading_Level withRewards(params, &level);
    EXPECT_FALSE(ShowsTip(withRewards));
}

TEST_F(LoadingTest, TheRewardsLineComesRightAfterTheLevelCard) {
    const auto& params = Resources::Load<Inspector_Loading_Level>("Loading/Loading_Level")->_LevelLoading;
    LevelDesc* survival = Resources::Load<LevelDesc>("Levels/Survival/survival_distance");
    const auto& goal = dynamic_cast<const LevelProgress_Survivial&>(*LevelProgressHelper::GetProgress(survival));
    const engine::Rect line = ::ui::Image::InspectorParams2{goal._RewardsLine, params._SurvivalRewardsLine}.Place();

    // A copy, so the shared loaded parameters stay as they are. Without the mission card, the
    // indicator and the image groups, the rewards line is the last control, which fixes its index
    // for the full screen.
    auto cardOnly = params;
    cardOnly._MissionWidget = {};
    cardOnly._LoadingProgress = {};
    cardOnly._ImageGroups.clear();
    Loading_Level bare(cardOnly, survival);
    const auto& controls = bare.layer().baseControls();
    ASSERT_EQ(controls.back()->rect(), line);

    // Before the mission card and the indicator, which the full screen adds.
    Loading_Level full(params, survival);
    ASSERT_GT(full.layer().baseControls().size(), controls.size());
    EXPECT_EQ(full.layer().baseControls()[controls.size() - 1]->rect(), line);
}

TEST_F(LoadingTest, TheOverlayCountsNoTimeWhileItIsHeld) {
    FadedOverlay& overlay = engine::Instantiate(*Resources::Load<FadedOverlay>("Loading/DefaultFade"));
    const auto updateAfter = [&](double seconds) {
        m_game.Wait(seconds);
        overlay.ManualUpdate();
    };
    overlay.Pause();
    updateAfter(10);
    overlay.Unpause();
    // The ten seconds under pause are not counted: 0.4 of the half second of fading in gives 0.8.
    updateAfter(0.4);
    EXPECT_FALSE(overlay.opaque());
    EXPECT_NEAR(overlay.alpha(), 0.8, 0.05);

    updateAfter(10);  // one change of state an update, however late it comes
    // The updates of no length still move on, because the time left over from the long wait
    // carries through: opaque, then fading out, then complete.
    updateAfter(0);
    EXPECT_TRUE(overlay.opaque() && !overlay.complete());
    EXPECT_EQ(overlay.alpha(), 1) << "still covered in the update that begins the fade out";
    updateAfter(0);
    EXPECT_TRUE(overlay.complete());
}

TEST_F(LoadingTest, TheOverlayFadesOutFromTheUpdateAfterItsOpaqueTime) {
    // Half a second of fading each way, a quarter of a second opaque.
    FadedOverlay& overlay = engine::Instantiate(*Resources::Load<FadedOverlay>("Loading/DefaultFade"));
    overlay.SetOpaque();
    // The update at 0.3 begins the fade but still shows 1. The 0.05 past the opaque time carries
    // over, so the next stands at 0.15 of 0.5, or 0.7, then 0.35 gives 0.3, and 0.65 is past the
    // end.
    const std::pair<double, float> steps[] = {{0.1, 1}, {0.2, 1}, {0.1, 0.7f}, {0.2, 0.3f}, {0.3, 0}};
    for (const auto& [seconds, expected] : steps) {
        m_game.Wait(seconds);
        overlay.ManualUpdate();
        EXPECT_NEAR(overlay.alpha(), expected, 0.05) << "after " << seconds;
    }
    EXPECT_TRUE(overlay.complete());
}

}  // namespace
}  // namespace ks
