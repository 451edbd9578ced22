/*
 * Turns the host's input calls, which may come at any moment, into a picture that changes once a
 * frame. `Press`, `Move`, `Release` and `CancelAll` queue changes for each finger, and
 * `BeginFrame` takes at most one from each queue and files the touch either for the game or for
 * what covers it. Keys and the back key wait in the same way but are handed over all at once.
 * `Time::BeginFrame` has to run first, because a new touch takes its duration from this frame's
 * real step.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "engine/host/time.h"

namespace engine {
namespace {

constexpr float MIN_TOUCH_STEP = 1e-4F;  // speeds are divided by it

struct Change {
    TouchPhase phase;
    Vec2 position;
};

// `downForHost` follows the host's calls at once, while `downForGame` follows the changes already
// handed out, so the two differ while changes wait.
struct Finger {
    std::deque<Change> waiting;
    bool downForHost = false;
    bool downForGame = false;
    // Set when a touch begins and kept to its end, so a touch that began on the cover stays with
    // it even if the cover goes away meanwhile.
    bool intercepted = false;
    /// What covers the game took this touch from it: the rest of it, up to the release, goes to no one.
    bool taken = false;
    Vec2 position;
    double changedAt = 0;
};

std::array<Finger, Input::MAX_FINGERS> g_fingers;
std::vector<Touch> g_touches;
std::vector<Touch> g_interceptedTouches;
bool g_intercepting = false;
bool g_backIntercepted = false;
bool g_keysIntercepted = false;
bool g_backWaiting = false;
bool g_backPressed = false;
std::vector<Key> g_keysWaiting;
std::vector<Key> g_keysPressed;

Finger* FindFinger(int id, bool down) {
    return id >= 0 && id < Input::MAX_FINGERS && g_fingers[id].downForHost == down ? &g_fingers[id] : nullptr;
}

Touch NextTouch(int id, Finger& finger) {
    // The duration is worked out before `changedAt` moves on, so a change carries the time since
    // the change before it.
    Touch touch{id, finger.position, TouchPhase::Stationary, static_cast<float>(Time::realTime() - finger.changedAt)};
    if (!finger.waiting.empty()) {
        const Change change = finger.waiting.front();
        finger.waiting.pop_front();
        touch.phase = change.phase;
        touch.position = finger.position = change.position;
        finger.changedAt = Time::realTime();
        finger.downForGame = change.phase == TouchPhase::Began || change.phase == TouchPhase::Moved;
    }
    // `changedAt` still belongs to this finger's previous touch, perhaps minutes ago, so a new
    // touch uses the frame's step instead.
    if (touch.phase == TouchPhase::Began) touch.deltaTime = Time::realDeltaTime();
    touch.deltaTime = std::max(touch.deltaTime, MIN_TOUCH_STEP);
    return touch;
}

}  // namespace

std::span<const Touch> Input::touches() { return g_touches; }

bool Input::backPressed() { return g_backPressed && !g_backIntercepted; }

void Input::SetIntercepting(bool intercepting) {
    // A finger already down on the game when something comes over it would otherwise press what lies under the cover
    // on its release: the game sees the touch cancelled instead.
    if (intercepting && !g_intercepting) {
        for (Finger& finger : g_fingers) {
            // A press that still waits is left alone: it will begin under the cover and be
            // intercepted in `BeginFrame`.
            if (!finger.downForGame || finger.intercepted) continue;
            finger.waiting.clear();
            finger.waiting.push_back({TouchPhase::Canceled, finger.position});
            // If the host has already let go, no release is left to swallow, and a set flag would
            // eat the finger's next touch.
            finger.taken = finger.downForHost;
        }
    }
    g_intercepting = intercepting;
}

std::span<const Touch> Input::interceptedTouches() { return g_interceptedTouches; }

bool Input::interceptedBackPressed() { return g_backPressed && g_backIntercepted; }

bool Input::keyPressed(Key key) { return !g_keysIntercepted && std::ranges::count(g_keysPressed, key) > 0; }

void Input::Press(int id, Vec2 position) {
    if (Finger* finger = FindFinger(id, false)) {
        finger->downForHost = true;
        finger->waiting.push_back({TouchPhase::Began, position});
    }
}

void Input::Move(int id, Vec2 position) {
    if (Finger* finger = FindFinger(id, true); finger && !finger->taken) {
        // Only moves merge, so a press or a release is never lost. Press, two moves and a release
        // within one frame come out as Began, Moved to the last position and Ended over three
        // frames.
        if (!finger->waiting.empty() && finger->waiting.back().phase == TouchPhase::Moved) finger->waiting.pop_back();
        finger->waiting.push_back({TouchPhase::Moved, position});
    }
}

void Input::Release(int id, Vec2 position) {
    if (Finger* finger = FindFinger(id, true)) {
        finger->downForHost = false;
        if (!std::exchange(finger->taken, false)) finger->waiting.push_back({TouchPhase::Ended, position});
    }
}

void Input::CancelAll() {
    for (Finger& finger : g_fingers) {
        finger.waiting.clear();
        finger.downForHost = false;
        finger.taken = false;
        // A press the game has not seen yet vanishes without a trace; only a touch it knows of
        // needs an ending.
        if (finger.downForGame) finger.waiting.push_back({TouchPhase::Canceled, finger.position});
    }
}

void Input::PressBack() { g_backWaiting = true; }

void Input::PressKey(Key key) { g_keysWaiting.push_back(key); }

void Input::BeginFrame() {
    g_keysPressed = std::exchange(g_keysWaiting, {});
    g_backPressed = std::exchange(g_backWaiting, false);
    // Copied for the whole frame, so a cover that comes or goes halfway through cannot show one
    // press to both sides.
    g_backIntercepted = g_intercepting;
    g_keysIntercepted = g_intercepting;
    g_touches.clear();
    g_interceptedTouches.clear();
    for (int id = 0; id < MAX_FINGERS; ++id) {
        Finger& finger = g_fingers[id];
        if (!finger.downForGame && finger.waiting.empty()) continue;
        const Touch touch = NextTouch(id, finger);
        if (touch.phase == TouchPhase::Began) finger.intercepted = g_intercepting;
        (finger.intercepted ? g_interceptedTouches : g_touches).push_back(touch);
    }
}

}  // namespace engine
