#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"

class GeneratedLevel;
class Player;

namespace engine {
class Collider;
}

namespace ks {
class Pickable;
}

namespace test {

class GameHarness;

/// What a bot makes of the same sight, where players differ.
struct BotHabits {
    /// Grenades go where so many zombies stand together.
    int grenadeCrowd = 3;
    /// Takes a first-aid kit at the first hurt rather than at the last life.
    bool healEarly = false;
    /// Jumps, changes lanes, turns and shoots with a desktop's keys, which have no reload or item of their own: the
    /// gun then reloads itself when empty, and the item buttons stay untouched.
    bool keyboard = false;
};

/// Plays the running level as a player with a mouse does: it looks at the street ahead and acts through one finger,
/// or through the keys.
/// It only reads the game's state, and it can die.
class Bot {
public:
    using Habits = BotHabits;
    static constexpr int CROWD = Habits{}.grenadeCrowd;

    explicit Bot(GameHarness& game, Habits habits = {}) : m_game(game), m_habits(habits) {}

    /// Does the most urgent thing, which takes one to three frames.
    void Act();
    /// Acts until the runner is safe or lost, the run is over, or that much time has passed.
    void Play(double seconds);

    /// The running level's controller; null outside a run.
    static GeneratedLevel* level();
    /// The runner is on the way and takes commands.
    static bool playing();

private:
    /// Something on a lane, in metres ahead of the runner.
    struct Obstacle {
        float begins;
        float ends;
        bool jumpable;
    };

    struct Lane {
        std::vector<Obstacle> obstacles;  ///< Nearest first.
        float appeal = 0;

        /// Where the first obstacle that can't be jumped begins.
        float freeWay() const;
        bool ClearBetween(float from, float to) const;
    };

    /// The street as seen from the runner: x runs across the lanes from the leftmost, z along the way.
    struct View {
        engine::Vec3 origin;
        engine::Vec3 forward;
        float laneWidth = 0;
        float reach = 0;
        int lane = 0;
        std::vector<Lane> lanes;

        engine::Vec3 ToStreet(engine::Vec3 point) const;
        Lane* LaneAt(float x, float tolerance);
    };

    View Look(const Player& player);
    void RememberLandmarks();
    static void AddObstacle(View& view, const engine::Collider& collider);
    static void WeighZombies(View& view);
    void WeighPickups(View& view, const Player& player) const;

    bool TakeTurn(const Player& player);
    bool Jump(const View& view, const Player& player);
    bool ChangeLane(const View& view, const Player& player);
    bool UseItems(const Player& player);
    bool Fight(const Player& player);

    void Swipe(engine::Vec2 direction);
    void Tap(engine::Vec2 point);
    void Press(engine::Key key);

    GameHarness& m_game;
    Habits m_habits;
    // What queries don't show: pits and fires, and pickups.
    std::vector<engine::Ref<engine::Collider>> m_traps;
    std::vector<engine::Ref<ks::Pickable>> m_pickups;
    double m_nextSurvey = 0;
    double m_nextShot = 0;
    double m_nextGrenade = 0;
    int m_turnsTaken = 0;
    int m_jumps = 0;
};

}  // namespace test
