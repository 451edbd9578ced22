#pragma once

#include <span>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The keys that a desktop adds to the phone's input.
enum class Key { A, D, E, G, Q, S, W, Space, RightControl };

struct Touch {
    int fingerId = 0;
    /// Pixels of the picture, from its bottom-left corner.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    /// Real seconds since this touch last changed; always above 0.
    float deltaTime = 0;
};

/// This frame's touches and back key. A finger has one phase a frame: what comes on top waits for the next.
class Input {
public:
    static constexpr int MAX_FINGERS = 8;

    static std::span<const Touch> touches();
    /// True for one frame for each press.
    static bool backPressed();
    static bool keyPressed(Key key);

    /// While something covers the game, new touches, the keys and the back key are kept for it and the game sees none
    /// of them. It reads only the back key: the other keys pressed meanwhile are dropped. A touch under way when the
    /// cover comes is cancelled for the game, and the rest of it goes to no one.
    static void SetIntercepting(bool intercepting);
    static std::span<const Touch> interceptedTouches();
    static bool interceptedBackPressed();

    // For hosts. Fingers count from 0, and positions are as in `Touch`.
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Release(int finger, Vec2 position);
    static void CancelAll();
    static void PressBack();
    static void PressKey(Key key);
    static void BeginFrame();
};

}  // namespace engine
