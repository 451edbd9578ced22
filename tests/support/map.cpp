/*
 * Finds level buttons on the map and works the map by touch, in screen coordinates.
 */
#include "support/map.h"

#include "level/level_desc.h"
#include "support/menu.h"

namespace test {

std::optional<engine::Vec2> FindLevel(const std::string& levelID) {
    for (const ui::Layer* layer : ui::Layer::all()) {
        for (const ui::Control* control : layer->controls()) {
            const auto* button = dynamic_cast<const ui::MapLevel*>(control);
            if (button && button->visible() && button->event()->param().As<LevelDesc>()->_LevelID == levelID) {
                return layer->renderer().ToScreen(button->rect().center());
            }
        }
    }
    return std::nullopt;
}

void DragMap(GameHarness& game, engine::Vec2 by) {
    // A finger on a button scrolls nothing, and the corner under the top bar has none.
    const engine::Vec2 grip(2, game.screenCenter().y / 2);
    game.Press(grip);
    game.Step();
    game.Move(grip + by);
    // The finger rests before it lifts, so the map has no speed left to glide on.
    game.Wait(0.2);
    game.Release(grip + by);
    game.Wait(0.5);
}

bool TapLevel(GameHarness& game, const std::string& levelID) {
    const auto place = FindLevel(levelID);
    if (!place) return false;
    // With the centre at (512, 384) and the button at (900, 200), the drag is (-388, 184).
    DragMap(game, game.screenCenter() - *place);
    // The drag has moved the button, so its place is looked up again rather than taken to be the
    // middle.
    game.Tap(*FindLevel(levelID));
    game.Step(3);
    return true;
}

void DismissWindows(GameHarness& game) {
    // The limit ends the loop if a window ignores the back key.
    for (int tries = 0; tries < 5 && menu().currentScreen()->anyWindowPresent(); ++tries) {
        game.PressBack();
        game.Step(3);
    }
}

}  // namespace test
