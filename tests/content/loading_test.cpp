/*
 * Loads every template and builds every scene of the game within a harness, then decodes the
 * window's icon and probes its size and alpha.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/authoring/object_builder.h"
#include "engine/base/files.h"
#include "engine/render/image.h"
#include "support/content.h"
#include "support/game_harness.h"

namespace {

using engine::Resources;

// Turns a resource path into the path of its .json file, or hands the path back unchanged if none
// is located.
std::string FileOf(const std::string& path) { return Resources::Locate(path, {".json"}).value_or(path); }

TEST(Content, EveryTemplateLoadsWithoutAnError) {
    test::GameHarness game;
    for (const std::string& path : test::TemplatePaths(""))
        EXPECT_TRUE(Resources::Load<engine::GameObject>(path)) << path;
}

TEST(Content, EverySceneLoadsWithoutAnError) {
    test::GameHarness game;
    for (const std::string& path : Resources::List("Stages", ".json")) engine::BuildSceneAsleep(FileOf(path));
}

/// The desktop window sets it when it opens (src/main.cpp names it); a task bar scales it down to 16 pixels.
TEST(Content, TheWindowIconIsASquarePictureWithCutCorners) {
    const std::optional<std::string> file = Resources::Locate("window/icon", {".png"});
    ASSERT_TRUE(file);
    const std::optional<engine::Image> icon = engine::Image::Decode(engine::ReadFile(*file).value_or(""));
    ASSERT_TRUE(icon);
    // Channel 3 is alpha: 0 in the corner is fully transparent, 255 in the middle fully opaque.
    // The middle pixel of a 48 by 48 picture is (24, 24).
    EXPECT_EQ(icon->width, icon->height);
    EXPECT_GE(icon->width, 48);
    EXPECT_EQ(icon->pixel(0, 0)[3], 0);
    EXPECT_EQ(icon->pixel(icon->width / 2, icon->height / 2)[3], 255);
}

}  // namespace
