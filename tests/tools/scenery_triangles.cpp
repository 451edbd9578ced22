// Plays the last ordinary campaign level of each scenery named on the command line (all of them without one), with the
// bot, and prints the most triangles and draw calls that one frame submitted there: "scenery (level): triangles
// draw_calls".

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "engine/render/graphics.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "support/bot.h"
#include "support/campaign.h"
#include "support/menu.h"
#include "support/run.h"

namespace {

using Scene = ks::GeneratedLevel::Scene;

constexpr int DRAWN_FRAMES = 3000;  // with a frame undrawn between each two, as the benchmark plays
constexpr Scene SCENERIES[] = {Scene::City_Night,   Scene::City_Day, Scene::Overpass,  Scene::Park,
                               Scene::Canalization, Scene::Roofs,    Scene::NightRoad, Scene::Dump};

const test::CampaignLevel* LastLevelOf(Scene scene, const std::vector<test::CampaignLevel>& levels) {
    const test::CampaignLevel* last = nullptr;
    for (const test::CampaignLevel& level : levels) {
        if (level.path.find("/level") == std::string::npos) continue;  // daily and special levels
        if (engine::Resources::Load<LevelDesc>(level.path)->_GeneratedLevel->_Scene == scene) last = &level;
    }
    return last;
}

void Measure(test::GameHarness& game, Scene scene) {
    const std::vector<test::CampaignLevel> levels = test::LevelsWithAnEnd();
    const test::CampaignLevel* level = LastLevelOf(scene, levels);
    if (!level) return;
    engine::DrawStats most;
    test::Bot bot(game);
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
        if (!test::Bot::playing()) {
            test::ShowScreen(game, MenuScreen::Main);
            test::GearUp(level->wonBefore);
            test::StartRun(game, level->path);
        }
        bot.Act();
        game.Step();
        game.host().StepAndDraw();
        most.triangles = std::max(most.triangles, engine::Graphics::stats().triangles);
        most.drawCalls = std::max(most.drawCalls, engine::Graphics::stats().drawCalls);
    }
    fmt::print("{} ({}): {} {}\n", engine::EnumName(scene), level->path, most.triangles, most.drawCalls);
}

}  // namespace

int main(int argc, char** argv) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    for (const Scene scene : SCENERIES) {
        const std::string_view name = engine::EnumName(scene);
        if (argc < 2 || std::any_of(argv + 1, argv + argc, [&](const char* wanted) { return name == wanted; }))
            Measure(game, scene);
    }
}
