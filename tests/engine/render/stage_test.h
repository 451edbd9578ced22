#pragma once

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/render/graphics.h"
#include "support/game_harness.h"

namespace test {

/// An empty world, and a folder of resources that the test writes itself.
class StageTest : public testing::Test {
protected:
    explicit StageTest(const GameHarness::Options& options = {.width = 320, .height = 240}) : game(options) {
        engine::Resources::AddRoot(folder.path());
    }

    /// Instantiates a template given as JSON text.
    engine::GameObject& Spawn(const std::string& description) {
        static int spawned = 0;
        const std::string path = "Spawned/" + std::to_string(++spawned);
        folder.Write(path + ".json", description);
        return engine::Instantiate(*engine::Resources::Load<engine::GameObject>(path));
    }

    void Draw() { game.host().StepAndDraw(); }

    /// Red, green and blue of the last picture, from its top left corner.
    static std::vector<int> PixelAt(int x, int y) {
        const engine::Image image = engine::Graphics::ReadPixels(x, y, 1, 1);
        return {image.pixels.at(0), image.pixels.at(1), image.pixels.at(2)};
    }

    TempFolder folder;
    GameHarness game;
};

/// Matches `PixelAt`, give or take rounding.
inline auto IsColor(int red, int green, int blue) {
    const auto near = [](int level) { return testing::AllOf(testing::Ge(level - 4), testing::Le(level + 4)); };
    return testing::ElementsAre(near(red), near(green), near(blue));
}

}  // namespace test
