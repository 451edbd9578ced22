/*
 * Pictures each scenery three times during a run that a bot plays. For its scenery a test takes
 * the first level with an end that uses it, gears the account up for that level and starts the
 * run.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "support/bot.h"
#include "support/campaign.h"
#include "support/gallery.h"
#include "support/menu.h"
#include "support/run.h"

namespace {

using Scene = ks::GeneratedLevel::Scene;
using Sceneries = testing::TestWithParam<Scene>;

TEST_P(Sceneries, InMidRun) {
    test::Gallery game;
    test::LaunchToMenu(game);
    for (const test::CampaignLevel& level : test::LevelsWithAnEnd()) {
        // Levels of other sceneries are passed over. The first match returns after its pictures,
        // so later levels with the same scenery are not played.
        if (engine::Resources::Load<LevelDesc>(level.path)->_GeneratedLevel->_Scene != GetParam()) continue;
        test::GearUp(level.wonBefore);
        test::StartRun(game, level.path);
        test::Bot bot(game);
        for (int i = 1; i <= 3; ++i) {
            // Play adds up between pictures, which come after 6.5, 13 and 19.5 of it.
            bot.Play(6.5);
            game.Picture(fmt::format("location_{}_{}", engine::EnumName(GetParam()), i));
        }
        return;
    }
    // Reached only when the loop found no match, so that a scenery without a level fails instead
    // of passing unpictured.
    ADD_FAILURE() << "no level has this scenery";
}

INSTANTIATE_TEST_SUITE_P(Location, Sceneries,
                         testing::Values(Scene::City_Night, Scene::City_Day, Scene::Overpass, Scene::Park,
                                         Scene::Canalization, Scene::Roofs, Scene::NightRoad, Scene::Dump),
                         [](const auto& test) { return std::string(engine::EnumName(test.param)); });

}  // namespace
