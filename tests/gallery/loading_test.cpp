/*
 * Pictures the logo and the loading screens. The first test launches the whole app and waits for
 * its state, while the second starts only the services and drives one loading object by hand, one
 * picture per call.
 */
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/loading/loading_screens.h"
#include "engine/assets/resources.h"
#include "level/level_desc.h"
#include "support/gallery.h"
#include "support/services.h"

namespace {

TEST(LoadingGallery, Logo) {
    test::Gallery gallery;
    gallery.Launch();
    // The picture depends on this state, so the test stops here if the wait runs out.
    ASSERT_TRUE(gallery.WaitUntil([] { return App::state() == App::State::StartGame; }));
    gallery.Picture("screen_logo");
}

TEST(LoadingGallery, LoadingScreens) {
    test::Gallery gallery;
    test::StartServices();
    ks::LoadingScreens screens;

    screens.CreateLoading(ks::SceneLoadingType::Animated);
    gallery.Picture("screen_loading_animated");
    screens.CreateLoading(ks::SceneLoadingType::Static);
    gallery.Picture("screen_loading_static");

    // The loaded pointer is dereferenced at once, so both level paths have to name a level
    // description that exists.
    screens.CreateLevelLoading(*engine::Resources::Load<LevelDesc>("Levels/Downtown/level01"));
    gallery.Picture("screen_loading_level");
    screens.CreateLevelLoading(*engine::Resources::Load<LevelDesc>("Levels/Survival/survival_distance"));
    gallery.Picture("screen_loading_survival");
}

}  // namespace
