#include "hud/swipe/key_gestures.h"

#include "engine/host/time.h"
#include "engine/input/input.h"
#include "hud/swipe/turn_buttons.h"

namespace hud {
namespace {

using engine::Key;
using Swipe = ui::Gestures::Swipe;

// Above and left of the screen, so in no button's rectangle.
constexpr int OFF_EVERY_BUTTON = -1;

// Past the last finger that the touches number, so that the keys' tap and a finger's touch never end one another.
constexpr int KEYS_FINGER = ui::Touch::MAX_FINGERS;

constexpr struct {
    Key key;
    Swipe::Type swipe;
} SWIPE_KEYS[] = {
    {Key::W, Swipe::Type::Up},   {Key::Space, Swipe::Type::Up}, {Key::S, Swipe::Type::Down},
    {Key::A, Swipe::Type::Left}, {Key::D, Swipe::Type::Right},
};

}  // namespace

std::vector<engine::Vec2> AddKeyGestures(ui::Gestures& gestures, const TurnButtons& arrows) {
    using engine::Input;
    for (const auto& [key, swipe] : SWIPE_KEYS) {
        if (Input::keyPressed(key)) gestures.Add(Swipe{swipe, OFF_EVERY_BUTTON, OFF_EVERY_BUTTON});
    }
    if (Input::keyPressed(Key::RightControl)) gestures.Add(ui::Gestures::Tap{OFF_EVERY_BUTTON, OFF_EVERY_BUTTON});

    std::vector<engine::Vec2> arrowPresses;
    if (Input::keyPressed(Key::Q)) arrowPresses.push_back(arrows.touchRect(Side::Left).center());
    if (Input::keyPressed(Key::E)) arrowPresses.push_back(arrows.touchRect(Side::Right).center());
    return arrowPresses;
}

std::vector<ui::Touch> KeyTouches(const ui::Rect& grenadeButton) {
    if (!engine::Input::keyPressed(Key::G) || grenadeButton.width <= 0 || grenadeButton.height <= 0) return {};
    const engine::Vec2 middle = grenadeButton.center();
    const auto touch = [&](ui::Touch::Phase phase) {
        return ui::Touch{KEYS_FINGER, static_cast<int>(middle.x), static_cast<int>(middle.y),
                         engine::Time::realDeltaTime(), phase};
    };
    return {touch(ui::Touch::Phase::Begin), touch(ui::Touch::Phase::End)};
}

}  // namespace hud
