#pragma once

#include <array>
#include <vector>

#include "ui/touch/touch_processor.h"

namespace ui {

/// Recognises swipes in four directions and taps. A finger gives at most one of them between its begin and its end.
class Gestures {
public:
    struct Swipe {
        enum class Type { None, Left, Right, Up, Down, Diagonal_Left, Diagonal_Right };

        Type type = Type::None;
        int originX = 0;
        int originY = 0;
    };

    /// Where the finger came down.
    struct Tap {
        int x = 0;
        int y = 0;
    };

    /// The two lengths are fractions of the screen's width; the time is real seconds.
    Gestures(float swipeLength, float maxTapDist, float maxTapTime);

    void AddTouch(const Touch& touch);
    /// A gesture that came otherwise than from a finger, such as from a key: it counts as one recognised.
    void Add(const Swipe& swipe) { m_swipes.push_back(swipe); }
    void Add(const Tap& tap) { m_taps.push_back(tap); }

    // Copies, so that handling a gesture may clear the rest.
    std::vector<Swipe> Swipes() const { return m_swipes; }
    std::vector<Tap> Taps() const { return m_taps; }

    void ClearGestures();
    /// Also forgets the fingers that are down.
    void Reset();

private:
    struct Gesture {
        bool undecided = false;
        engine::Vec2 startPos;
        double begunTime = 0;
    };

    void RecognizeSwipe(Gesture& gesture, engine::Vec2 point);
    void RecognizeTap(const Gesture& gesture, engine::Vec2 point);

    std::array<Gesture, Touch::MAX_FINGERS> m_gestures;
    std::vector<Swipe> m_swipes;
    std::vector<Tap> m_taps;
    float m_swipeLength;
    float m_maxTapDist;
    float m_maxTapTime;
};

}  // namespace ui
