#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/authoring/object_builder.h"
#include "support/content.h"
#include "support/game_harness.h"

namespace {

using engine::Resources;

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

}  // namespace
