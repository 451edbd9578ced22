/*
 * Plays a running level through the same inputs a person has: keys, or swipes and taps. Act makes
 * one decision per call: on a plain stretch it builds a fresh View and tries jump, turn and lane
 * change in that order, then items and shooting, and steps the game without input if nothing
 * applied. Look measures the scene in street coordinates, x across the lanes and z ahead, and
 * turns it into obstacles and an appeal for each lane. Landmark lists, cooldown times and counters
 * carry over between calls.
 */
#include "support/bot.h"

#include <algorithm>

#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "actors/player/player_motor.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_manager.h"
#include "core/app.h"
#include "core/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "hud/hud_events.h"
#include "level/level_desc.h"
#include "level/run/generated_level.h"
#include "level/sectors/sector_prefabs.h"
#include "level/spawning/pickable.h"
#include "support/game_harness.h"
#include "support/interface.h"
#include "support/run.h"

namespace test {
namespace {

using engine::Time;
using engine::Vec2;
using engine::Vec3;

// In metres.
constexpr float SIGHT = 22;
constexpr float HALF_BODY = 0.45F;
constexpr float KERB_HEIGHT = 0.3F;
constexpr float HIGHEST_JUMPABLE = 1;
constexpr float LANE_CHANGE_LENGTH = 2.8F;
constexpr float JUMP_LENGTH = 6.6F;
constexpr float TURN_LEAD = 12;

// In seconds.
constexpr double SURVEY_INTERVAL = 0.25;
constexpr double SHOT_INTERVAL = 0.2;  // as fast as a person clicks
constexpr double GRENADE_INTERVAL = 4;
constexpr double GRENADE_FLIGHT = 1.3;  // from the throw until the blast

// Cost for each lane crossed. A free metre counts 2 in ChangeLane, so one change must gain more
// than 0.25 m of free way if appeals are equal.
constexpr float WORTH_A_LANE_CHANGE = 0.5F;

bool IsOnTheGround(const Player& player) { return player.GetComponent<engine::CharacterController>()->isGrounded(); }

// With no turn open the result is SIGHT, which is beyond TURN_LEAD, so TakeTurn gives up.
float NearestTurn(const ks::TrackFollower& track) {
    float distance = SIGHT;
    if (track.CanTurn_Left()) distance = std::min(distance, track.DistanceToTurnSegment_Left());
    if (track.CanTurn_Right()) distance = std::min(distance, track.DistanceToTurnSegment_Right());
    return distance;
}

int ZombiesNear(Vec3 point, float radius) {
    return static_cast<int>(std::ranges::count_if(App::enemies()->Enemies(), [&](const ks::Enemy* zombie) {
        return zombie && zombie->Alive() && engine::Distance(zombie->Pos(), point) < radius;
    }));
}

}  // namespace

// Relies on the obstacles being sorted by where they begin, so the first one that can't be jumped
// is the nearest. The result is negative if that wall already began behind the player.
float Bot::Lane::freeWay() const {
    const auto wall = std::ranges::find(obstacles, false, &Obstacle::jumpable);
    return wall == obstacles.end() ? SIGHT : std::min(wall->begins, SIGHT);
}

// Overlap test with open ends: an obstacle from 3 to 4 blocks the stretch -0.45 to 3.8, but one
// that starts exactly at 3.8 does not.
bool Bot::Lane::ClearBetween(float from, float to) const {
    return std::ranges::none_of(obstacles, [=](const Obstacle& it) { return it.begins < to && it.ends > from; });
}

// Only x and z are relative to the origin; y stays the world height, which AddObstacle compares
// with its height limits.
Vec3 Bot::View::ToStreet(Vec3 point) const {
    return {engine::Dot(point - origin, engine::Cross(engine::UP, forward)), point.y,
            engine::Dot(point - origin, forward)};
}

// Rounds to the nearest lane, then checks the offset. With lanes 2 m apart, x = 2.7 is 0.7 off
// lane 1: near enough for a zombie (tolerance 1.2), not for a pickup (0.45). The pointer is valid
// only until the lanes are resized.
Bot::Lane* Bot::View::LaneAt(float x, float tolerance) {
    const int index = engine::RoundToInt(x / laneWidth);
    const bool onLane =
        index >= 0 && index < std::ssize(lanes) && std::abs(x - static_cast<float>(index) * laneWidth) < tolerance;
    return onLane ? &lanes[index] : nullptr;
}

GeneratedLevel* Bot::level() {
    return App::currentLevel() ? dynamic_cast<GeneratedLevel*>(App::currentLevel()->_GeneratedLevel.get()) : nullptr;
}

bool Bot::playing() { return level() && level()->player() && level()->state() == GeneratedLevel::State::Playing; }

void Bot::Play(double seconds) {
    for (const double end = Time::realTime() + seconds; playing() && Time::realTime() < end;) Act();
}

void Bot::Act() {
    if (!playing()) return m_game.Step();
    const Player& player = *level()->player();
    const ks::TrackFollower& track = player.Motor().TrackFollower();
    if (!track.OnTurnSegment() && !track.OnLineSwitch()) {
        const View view = Look(player);
        // A manoeuvre that succeeds has already sent its input, so the view is out of date and
        // nothing more may be decided from it.
        if (Jump(view, player) || TakeTurn(player) || ChangeLane(view, player)) return;
    }
    if (!UseItems(player) && !Fight(player)) m_game.Step();
}

Bot::View Bot::Look(const Player& player) {
    if (Time::realTime() >= m_nextSurvey) RememberLandmarks();
    const auto& layout = *App::sectorPrefabsObject()->GetComponent<ks::SectorPrefabs>();
    const ks::TrackFollower& track = player.Motor().TrackFollower();

    View view{.forward = track.CurrentDirection(), .laneWidth = layout._LineDistance, .lane = track.CurrentLine()};
    // Steps back sideways from the player's lane to lane 0, so that lane i lies at x = i *
    // laneWidth.
    view.origin = track.CurrentPosition() -
                  engine::Cross(engine::UP, view.forward) * (view.laneWidth * static_cast<float>(view.lane));
    view.lanes.resize(layout._LineCount);
    // What lies straight on beyond a corner is not on the way.
    const bool turning = player.Motor().OnTurn() || !track.CurrentToPoint()->forwardPoint();
    view.reach = turning ? std::min(SIGHT, view.ToStreet(track.CurrentToPoint()->position()).z) : SIGHT;

    const Vec3 middle = track.CurrentPosition() + view.forward * (SIGHT / 2);
    // Enemies are left out here because WeighZombies judges them by distance and type.
    const engine::LayerMask solids = player.playerColliderMask() & ~ks::Layers::enemies();
    // The sphere is centred 11 m ahead with a radius of 13.2 m, so it covers from 2.2 m behind the
    // player to 24.2 m ahead.
    for (const engine::Collider* solid : engine::Physics::OverlapSphere(middle, SIGHT * 0.6F, solids))
        AddObstacle(view, *solid);
    // The list can be as old as the last survey, so each trap is tested again before use.
    for (const engine::Collider* trap : m_traps) {
        if (trap && trap->running()) AddObstacle(view, *trap);
    }
    WeighZombies(view);
    WeighPickups(view, player);
    // Must come after everything that appends obstacles, WeighZombies included, since freeWay and
    // Jump take the first match as the nearest.
    for (Lane& lane : view.lanes) std::ranges::sort(lane.obstacles, {}, &Obstacle::begins);
    return view;
}

// Searches the whole scene, so Look repeats it only once SURVEY_INTERVAL has passed. Both lists
// are rebuilt from empty.
void Bot::RememberLandmarks() {
    m_nextSurvey = Time::realTime() + SURVEY_INTERVAL;
    m_traps.clear();
    m_pickups.clear();
    for (const char* tag : {ks::Layers::TAG_PIT, ks::Layers::TAG_FIRE}) {
        for (const engine::GameObject* object : engine::Scene::FindAllWithTag(tag)) {
            for (engine::Collider* trap : object->GetComponents<engine::Collider>()) m_traps.emplace_back(trap);
        }
    }
    for (const engine::GameObject* root : engine::Scene::roots()) {
        if (!root->activeSelf()) continue;
        for (ks::Pickable* pickup : root->GetComponentsInChildren<ks::Pickable>()) m_pickups.emplace_back(pickup);
    }
}

void Bot::AddObstacle(View& view, const engine::Collider& collider) {
    const engine::Bounds bounds = collider.bounds();
    // Turning into street axes can swap the corners: when running towards -z, the larger world z
    // becomes the smaller one. Taking min and max again restores the order.
    const Vec3 low = glm::min(view.ToStreet(bounds.min), view.ToStreet(bounds.max));
    const Vec3 high = glm::max(view.ToStreet(bounds.min), view.ToStreet(bounds.max));
    // Triggers are exempt, so a flat trap still counts even though it is lower than a kerb.
    const bool isFloorOrRoof = !collider.isTrigger() && (high.y < KERB_HEIGHT || low.y > 2);
    if (isFloorOrRoof || high.z < -HALF_BODY || low.z > view.reach) return;

    for (std::size_t i = 0; i < view.lanes.size(); ++i) {
        const float x = static_cast<float>(i) * view.laneWidth;
        // Half a body is added on both sides, so one object can block several lanes. With lanes at
        // 0 and 2, one from 0.4 to 1.6 reaches -0.05 to 2.05 and blocks both.
        if (x < low.x - HALF_BODY || x > high.x + HALF_BODY) continue;
        view.lanes[i].obstacles.push_back(
            {low.z, high.z, high.y <= HIGHEST_JUMPABLE && high.z - low.z < JUMP_LENGTH - 2});
    }
}

void Bot::WeighZombies(View& view) {
    for (const ks::Enemy* zombie : App::enemies()->Enemies()) {
        if (!zombie || !zombie->Alive()) continue;
        const Vec3 place = view.ToStreet(zombie->Pos());
        Lane* lane = place.z > -1 && place.z < view.reach ? view.LaneAt(place.x, view.laneWidth * 0.6F) : nullptr;
        if (!lane) continue;
        lane->appeal -= place.z < 8 ? 2 : 0.3F;
        // A fat zombie within 10 m also becomes a wall. At z = 6 it spans 5 to 7, which cuts the
        // lane's free way to 5 m at most.
        if (zombie->enemyType() == ks::EnemyType::Fat && place.z < 10)
            lane->obstacles.push_back({place.z - 1, place.z + 1, false});
    }
}

void Bot::WeighPickups(View& view, const Player& player) const {
    const bool lowOnAmmo = player.Inventory().totalAmmo() < 4 * player.Inventory().clipSize();
    for (const ks::Pickable* pickup : m_pickups) {
        if (!pickup || pickup->picked()) continue;
        const Vec3 place = view.ToStreet(pickup->transform().position());
        Lane* lane = place.z > 0 && place.z < view.reach ? view.LaneAt(place.x, HALF_BODY) : nullptr;
        if (!lane) continue;
        const bool needed =
            pickup->type == ks::Pickable::Type::Food || (pickup->type == ks::Pickable::Type::Ammo && lowOnAmmo);
        // Appeal fades with distance: at 11 m a needed pickup adds 1.5 and another 0.75.
        lane->appeal += (needed ? 3.0F : 1.5F) * (1 - place.z / SIGHT);
    }
}

bool Bot::TakeTurn(const Player& player) {
    const ks::TrackFollower& track = player.Motor().TrackFollower();
    if (player.Motor().OnTurn() || NearestTurn(track) > TURN_LEAD) return false;
    if (!track.CanTurn_Left() && !track.CanTurn_Right()) return false;

    // Where both ways are open, left is taken when the count of turns is a multiple of three,
    // otherwise right.
    const bool left = track.CanTurn_Left() && (!track.CanTurn_Right() || m_turnsTaken % 3 == 0);
    const hud::Side side = left ? hud::Side::Left : hud::Side::Right;
    // The turn waits for its arrow, with the keyboard too, and is counted only once it is made.
    if (!ArrowShows(side)) return false;
    ++m_turnsTaken;
    if (m_habits.keyboard) {
        Press(left ? engine::Key::Q : engine::Key::E);
    } else {
        Tap(ArrowOf(side));
    }
    return true;
}

// Looks only at the nearest obstacle still ahead. One from 2.5 to 4.5 has its middle at 3.5,
// within the limit of 3.6, so he jumps now.
bool Bot::Jump(const View& view, const Player& player) {
    const std::vector<Obstacle>& obstacles = view.lanes[view.lane].obstacles;
    const auto next = std::ranges::find_if(obstacles, [](const Obstacle& it) { return it.begins > 0; });
    if (next == obstacles.end() || !next->jumpable || !IsOnTheGround(player)) return false;
    // The top of the arc should come over the obstacle's middle.
    if ((next->begins + next->ends) / 2 > JUMP_LENGTH / 2 + 0.3F) return false;
    if (m_habits.keyboard) {
        Press(++m_jumps % 2 == 0 ? engine::Key::Space : engine::Key::W);
    } else {
        Swipe({0, -1});
    }
    return true;
}

bool Bot::ChangeLane(const View& view, const Player& player) {
    if (player.Motor().OnTurn()) return false;
    // A lane free for 22 m is worth 44. One step away and with a zombie 5 m ahead it is worth
    // 41.5, still far above an own lane walled at 10 m, which gets 20.
    const auto worthOf = [&view](int index) {
        const Lane& lane = view.lanes[index];
        return lane.freeWay() * 2 + lane.appeal - WORTH_A_LANE_CHANGE * static_cast<float>(std::abs(index - view.lane));
    };
    // A lane on the way to the best one must stay clear for both changes.
    int best = view.lane;
    for (const int side : {-1, 1}) {
        for (int index = view.lane + side; index >= 0 && index < std::ssize(view.lanes); index += side) {
            const auto steps = static_cast<float>(std::abs(index - view.lane));
            // One step needs -0.45 to 3.8 m clear, two steps need 1.05 to 6.6 m. A blocked lane
            // ends the search on that side, as lanes beyond it can only be reached through it.
            if (!view.lanes[index].ClearBetween((steps - 1) * 1.5F - HALF_BODY, steps * LANE_CHANGE_LENGTH + 1)) break;
            if (worthOf(index) > worthOf(best)) best = index;
        }
    }
    const Lane& own = view.lanes[view.lane];
    // Something is close in the own lane but no wall stands within a jump's length, so it can be
    // jumped and the lane is kept.
    const bool aboutToJump = !own.ClearBetween(-HALF_BODY, LANE_CHANGE_LENGTH + 1) && own.freeWay() > JUMP_LENGTH;
    if (best == view.lane || aboutToJump) return false;
    if (m_habits.keyboard) {
        // Moves one lane at a time; a later call looks again before going further.
        Press(best < view.lane ? engine::Key::A : engine::Key::D);
    } else {
        Swipe({best < view.lane ? -1 : 1, 0});
    }
    return true;
}

bool Bot::UseItems(const Player& player) {
    if (m_habits.keyboard) return false;
    std::optional<Vec2> button;
    const Vec3 landing = player.transform().position() + player.Motor().TrackFollower().CurrentDirection() * 18.0F;
    // With healEarly and a maximum of 3 the limit is 2.5, so health of 2 already calls for a kit.
    const float lowest = m_habits.healEarly ? static_cast<float>(player.Health().maxHealth()) - 0.5F : 1;
    if (player.Health().health() <= lowest && player.Inventory().firstAidKit() > 0) {
        button = FindControl(hud::events::FIRST_AID_KIT);
    } else if (player.Inventory().grenades() > 0 && Time::realTime() >= m_nextGrenade &&
               ZombiesNear(landing, 5) >= m_habits.grenadeCrowd) {
        m_nextGrenade = Time::realTime() + GRENADE_INTERVAL;
        // Shots would thin out the crowd that the grenade is meant for.
        if (m_habits.grenadeCrowd > 1) m_nextShot = Time::realTime() + GRENADE_FLIGHT;
        button = FindControl(hud::events::GRENADE);
    }
    if (button) Tap(*button);
    // If no button was found this is false, and Act goes on to Fight.
    return button.has_value();
}

bool Bot::Fight(const Player& player) {
    const PlayerInventory& inventory = player.Inventory();
    if (player.Attack().onReload() || inventory.totalAmmo() == 0 || Time::realTime() < m_nextShot) return false;
    const bool hasTarget = player.Attack().currentTarget() != nullptr;
    // Capping by the total avoids a pointless reload: with 3 rounds left, all in the clip, 3 < 3
    // is false.
    const bool shouldReload = inventory.ammoInClip() < std::min(inventory.clipSize() / 2, inventory.totalAmmo());
    if (!hasTarget && (!shouldReload || m_habits.keyboard)) return false;

    m_nextShot = Time::realTime() + SHOT_INTERVAL;
    if (m_habits.keyboard) {
        Press(engine::Key::RightControl);
    } else {
        // A target comes before reloading, so the swipe happens only when there is nobody to
        // shoot.
        hasTarget ? Tap(m_game.screenCenter()) : Swipe({0, 1});
    }
    return true;
}

void Bot::Swipe(Vec2 direction) {
    const Vec2 from = m_game.screenCenter();
    m_game.Swipe(from, from + direction * (from.y / 2), 1);
}

void Bot::Tap(Vec2 point) {
    m_game.Press(point);
    // The step between press and release lets the game run a frame with the finger down; a tap
    // therefore takes two steps.
    m_game.Step();
    m_game.Release(point);
    m_game.Step();
}

void Bot::Press(engine::Key key) {
    engine::Input::PressKey(key);
    m_game.Step();
}

}  // namespace test
