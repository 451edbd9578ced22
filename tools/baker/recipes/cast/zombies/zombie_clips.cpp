/*
 * Poses the zombies' walks, idles, attacks, flinches and deaths in code and gathers them into one
 * model of clips for each build. A Stance is one pose, a Motion gives the pose at a frame, and the
 * Rig turns a Motion into a named clip of a given length. Walks and idles compute their pose from
 * the phase of the cycle, while the other motions run through a few keyed stances. Clip lengths
 * and event frames are written apart from those keys, so they have to change together.
 */
#include "kit/model/keys.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker::cast {
namespace {

constexpr float WALK_SPEED = 1.3f;  // the pace at which the game plays an ordinary walk unscaled
// Enlarged multiplies the fat clips by FAT_SCALE afterwards, so the speed is divided by it first:
// about 0.763 here becomes 0.9 at full size.
constexpr float FAT_WALK_SPEED = 0.9f / FAT_SCALE;
// BLOW_FRAME times both the striking pose and the hit event, so the two cannot drift apart.
// Attack's fixed keys at 4 and 11 have to stay on either side of it.
constexpr int IDLE_FRAMES = 90, ATTACK_FRAMES = 24, BLOW_FRAME = 7;

/// A way of walking. The right foot leads; the left one may be lame.
struct Gait {
    // The callers pass the same number to rig.loop; with a different one the loop would not end on
    // a whole cycle and the stride would jump.
    int frames;
    float speed;
    Stance posture;
    float sway;          // degrees that the body rolls over the planted foot
    float lameness = 0;  // 0 to 1
};

// Attacks and flinches begin and end in this pose and falls begin in it, so a change here moves
// the joins of all those clips.
const Stance SLOUCH = {.hips = {0, 0.81f, -0.02f},
                       .pelvis = {4, 0, 3},
                       .chest = {20, 6, -5},
                       .head = {4, -6, 14},
                       .leftFoot = {-0.16f, ANKLE_Y, -0.06f},
                       .rightFoot = {0.16f, ANKLE_Y, 0.06f},
                       .leftSole = {0, 14, 0},
                       .leftHand = {-0.1f, -0.46f, 0.12f},
                       .rightHand = {0.08f, -0.3f, 0.3f},
                       .rightWrist = {25, 0, 0}};

const Stance REACHING = {.hips = {0, 0.79f, 0},
                         .pelvis = {4, 0, 0},
                         .chest = {14, 0, 0},
                         .head = {-4, 0, -10},
                         .leftHand = {-0.03f, 0.02f, 0.49f},
                         .rightHand = {0.05f, -0.08f, 0.47f},
                         .leftWrist = {22, 0, 0}};

// Hips, pelvis, feet and wrists stay as they were in the given stance.
Stance Upper(Stance stance, vec3 chest, vec3 head, vec3 leftHand, vec3 rightHand) {
    stance.chest = chest;
    stance.head = head;
    stance.leftHand = leftHand;
    stance.rightHand = rightHand;
    return stance;
}

Stance Shifted(Stance stance, vec3 step) {
    stance.hips += step;
    return stance;
}

/// Planted, a foot moves back at just the walking speed; then it swings forward, or is dragged if lame.
void Step(const Gait& gait, float phase, float lameness, vec3& foot, vec3& sole) {
    // More than half, so the steps overlap: with the left foot half a cycle away, both are down
    // for phases 0 to 0.04 and 0.5 to 0.54.
    constexpr float PLANTED = 0.54f;
    // Half the stride. Going from reach to -reach, the planted foot covers twice this, which is
    // the speed times the time it is down, so it does not slide over the ground.
    const float reach = gait.speed * float(gait.frames) / FRAME_RATE * PLANTED / 2;
    // Stays 0 while planted, then climbs to 1: at phase 0.77 it is 0.5, with the foot midway and
    // at the top of its lift. The cosine below starts at -reach and ends at reach, so the foot
    // never jumps.
    const float swing = std::max(0.0f, (phase - PLANTED) / (1 - PLANTED));
    // The first and last keys are equal so that the loop closes. The heel begins to rise at 0.36,
    // before the foot leaves the ground at 0.54.
    const float heel = Keys<float>{{0, -10}, {0.1f, 0}, {0.36f, 0}, {0.62f, 38}, {0.9f, -6}, {1, -10}}(phase);
    foot.z = phase < PLANTED ? reach * (1 - 2 * phase / PLANTED) : reach * -std::cos(PI * swing);
    foot.z -= 0.1f * lameness;
    // For a fully lame foot the keys of -10 and 38 degrees become 4 and 42.4, so the toes stay
    // down through the swing.
    sole.x = glm::mix(heel, 12 + 0.8f * heel, lameness);
    sole.y -= 35 * lameness;
    // A tipped sole needs a higher ankle, or the toes would sink into the ground: 38 degrees raise
    // it by 0.114. The lift of the swing fades out with lameness, which leaves a fully lame foot
    // dragging.
    foot.y = ANKLE_Y + 0.003f * std::max(0.0f, sole.x) + 0.09f * (1 - lameness) * std::sin(PI * swing);
}

Motion Walk(const Gait& gait) {
    return [gait](float frame) {
        const float phase = frame / float(gait.frames), onRight = Wave(phase), lag = Wave(phase - 0.15f);
        Stance stance = gait.posture;
        // Step overwrites the height and forward place of each foot, so only its sideways place
        // comes from the posture. fract brings phase 1 back to 0, and the left foot's phase back
        // into range.
        Step(gait, glm::fract(phase), 0, stance.rightFoot, stance.rightSole);
        Step(gait, glm::fract(phase + 0.5f), gait.lameness, stance.leftFoot, stance.leftSole);
        // The body bobs twice per cycle, once for each foot, and shifts sideways once. With a limp
        // it also rises over the sound right leg and sinks over the lame left one.
        stance.hips +=
            vec3(0.004f * gait.sway * onRight, -0.028f * Wave(2 * phase + 0.17f) + 0.035f * gait.lameness * onRight, 0);
        stance.pelvis += vec3(0, -11 * Wave(phase + 0.25f), 0.4f * gait.sway * onRight);
        stance.chest +=
            vec3(3 * Wave(2 * phase) - 7 * gait.lameness * onRight, 9 * Wave(phase + 0.2f), -gait.sway * lag);
        stance.head += vec3(6 * Wave(2 * phase - 0.15f), 0, -1.2f * gait.sway * Wave(phase - 0.27f));
        stance.leftHand += vec3(0.04f * lag, 0.04f * Wave(2 * phase - 0.3f), 0.06f * Wave(phase + 0.15f));
        stance.rightHand += vec3(0.04f * lag, 0.04f * Wave(2 * phase - 0.4f), -0.06f * Wave(phase + 0.15f));
        return stance;
    };
}

Motion Idle(const Stance& posture, float sway) {
    // This copies the posture itself, not the reference to it, so the motion can outlive a local
    // stance. Each wave runs once or twice in the 90 frames, which lets the end meet the start.
    return [=](float frame) {
        const float phase = frame / IDLE_FRAMES;
        Stance stance = posture;
        stance.hips += vec3(0.004f * sway * Wave(phase), 0.01f * Wave(2 * phase), 0);
        stance.chest += vec3(3 * Wave(2 * phase - 0.1f), sway * Wave(phase + 0.2f), -sway * Wave(phase - 0.1f));
        stance.head += vec3(7 * Wave(2 * phase - 0.25f), 2 * sway * Wave(phase + 0.1f), -sway * Wave(phase - 0.25f));
        stance.leftHand.x += 0.05f * Wave(phase - 0.25f);
        stance.rightHand.x += 0.05f * Wave(phase - 0.3f);
        return stance;
    };
}

/// The wind-up is quick, for the runner is past in a moment.
Motion Attack(const Stance& windUp, const Stance& blow, const Stance& followThrough) {
    // The follow-through is keyed twice to hold it from frame 11 to 14.
    return Through({{0, SLOUCH},
                    {4, windUp},
                    {BLOW_FRAME, blow},
                    {11, followThrough},
                    {14, followThrough},
                    {ATTACK_FRAMES, SLOUCH}});
}

Stance Lunging(float depth) {
    // At a depth of 0.8 the hips sink from 0.81 to 0.714 and the pelvis tips 11.2 degrees. The
    // right foot lands at 0.46 whatever the depth, so it stays put from the blow to the
    // follow-through.
    Stance stance = Shifted(SLOUCH, vec3(0, -0.12f, 0.24f) * depth);
    stance.pelvis.x = 14 * depth;
    stance.rightFoot.z = 0.46f;
    return stance;
}

Stance Rearing() {
    Stance stance = Shifted(SLOUCH, {0, 0.02f, -0.05f});
    // Lifts the right foot and brings it to 0.22; Lunging then plants it at 0.46, so each attack
    // takes a step forward.
    stance.rightFoot += vec3(0, 0.14f, 0.16f);
    return stance;
}

Motion Swipe() {
    return Attack(Upper(Rearing(), {-6, 42, 10}, {-8, 8, 0}, {-0.1f, -0.1f, 0.4f}, {0.3f, 0.3f, -0.2f}),
                  Upper(Lunging(0.8f), {24, -14, 0}, {0, 0, 0}, {-0.2f, -0.35f, -0.05f}, {0.06f, 0.06f, 0.5f}),
                  Upper(Lunging(1), {36, -44, -6}, {10, -12, 0}, {-0.2f, -0.25f, -0.3f}, {-0.3f, -0.26f, 0.3f}));
}

Motion Smash() {
    return Attack(Upper(Rearing(), {-18, 0, 0}, {-22, 0, 0}, {-0.12f, 0.47f, 0.05f}, {0.12f, 0.47f, 0.05f}),
                  Upper(Lunging(0.8f), {24, 0, 0}, {-4, 0, 0}, {0.04f, 0.1f, 0.49f}, {-0.04f, 0.1f, 0.49f}),
                  Upper(Lunging(1.1f), {46, 0, 0}, {20, 0, 0}, {0.06f, -0.4f, 0.28f}, {-0.06f, -0.4f, 0.28f}));
}

Motion Bite() {
    return Attack(Upper(Rearing(), {-8, 0, 0}, {-28, 0, 0}, {-0.42f, 0.12f, 0.12f}, {0.42f, 0.12f, 0.12f}),
                  Upper(Lunging(1.1f), {36, 0, 0}, {-14, 0, 18}, {-0.08f, 0.04f, 0.49f}, {0.08f, 0.04f, 0.49f}),
                  Upper(Lunging(1.2f), {42, 0, 0}, {16, 0, 24}, {0.1f, -0.14f, 0.3f}, {-0.1f, -0.14f, 0.3f}));
}

Motion Flinch(float side) {
    const auto jolt = [side](float amount) {
        Stance stance = SLOUCH;
        stance.chest += vec3(-30, 26 * side, 6 * side) * amount;
        stance.head += vec3(-42, 20 * side, 0) * amount;
        stance.leftHand += vec3(-0.14f, 0.16f, 0.12f) * amount;
        stance.rightHand += vec3(0.16f, 0.14f, 0.02f) * amount;
        return stance;
    };
    // The negative jolt overshoots the slouch before settling: the pitch of the chest goes from 20
    // to -10, then 26, and back to 20.
    return Through({{0, SLOUCH}, {2, jolt(1)}, {8, jolt(-0.2f)}, {13, SLOUCH}});
}

/// `lift` is how far the body's own thickness holds it off the ground.
Stance Supine(float lift) {
    // Feet are placed by their height above the ground, but hands relative to the body, which lies
    // at `lift`. Subtracting it leaves the hands about 0.06 above the ground: a lift of 0.16 gives
    // -0.1.
    return {.hips = {0, lift, -0.45f},
            .pelvis = {-90, 0, 0},
            .chest = {-88, 0, 0},
            .head = {-84, 18, 0},
            .leftFoot = {-0.34f, 0.1f, 0.24f},
            .rightFoot = {0.24f, 0.1f, 0.16f},
            .leftSole = {-60, -40, 0},
            .leftHand = {-0.4f, 0.06f - lift, -0.26f},
            .rightHand = {0.42f, 0.06f - lift, 0.22f}};
}

Stance Prone(float lift) {
    // A lift of 0.16 gives 88.8 degrees, almost level; 0.4 gives 102, past level.
    const float slope = 80 + 55 * lift;  // a big belly tips the head down to the ground
    return {.hips = {0, lift, 0.4f},
            .pelvis = {slope, 0, 0},
            .chest = {slope, 0, 0},
            .head = {0, -85, -88},
            .leftFoot = {-0.2f, 0.13f, -0.32f},
            .rightFoot = {0.32f, 0.13f, -0.22f},
            .leftSole = {150, -15, 0},
            .leftHand = {-0.24f, 0.06f - lift, -0.4f},
            .rightHand = {0.22f, 0.06f - lift, 0.4f}};
}

/// The keys of a fall that hits the ground at `frame`: limbs still trailing, a bounce, then rest.
Motion Fall(std::vector<std::pair<float, Stance>> keys, float frame, const Stance& lying) {
    // `keys` arrives by value and is extended here; its last time has to lie before `frame`. The
    // bounce is built from the impact, so the limbs stay raised, and the body rests 9 frames after
    // it hits the ground.
    Stance impact = lying;
    impact.leftFoot.y += 0.3f;
    impact.rightFoot.y += 0.18f;
    impact.leftHand.y = impact.rightHand.y = 0.2f;
    Stance bounce = Shifted(impact, {0, 0.07f, 0});
    bounce.chest.x *= 0.88f;
    bounce.leftFoot.y += 0.12f;
    bounce.rightHand.y = 0;
    keys.insert(keys.end(), {{frame, impact}, {frame + 3, bounce}, {frame + 9, lying}});
    return Through(keys);
}

Motion FallBack(float lift) {
    Stance struck = Upper(Shifted(SLOUCH, {0, 0.02f, -0.1f}), {-22, 10, 0}, {-40, 10, 0}, {-0.25f, 0.05f, 0.38f},
                          {0.28f, 0.15f, 0.34f});
    struck.pelvis.x = -10;
    const Stance toppling = {.hips = {0, 0.62f, -0.32f},
                             .pelvis = {-52, 0, 0},
                             .chest = {-56, 0, 0},
                             .head = {-42, 0, 0},
                             .leftFoot = {-0.2f, 0.36f, 0.28f},
                             .rightFoot = {0.18f, 0.13f, 0.12f},
                             .leftSole = {-45, -10, 0},
                             .leftHand = {-0.25f, 0.36f, 0.2f}};
    return Fall({{0, SLOUCH}, {3, struck}, {10, toppling}}, 15, Supine(lift));
}

// A longer kneel delays all that follows: with 4 frames it tips at 14, lands at 20 and rests at
// 29; with 12 it does so at 22, 28 and 37.
Motion Crumple(float lift, float kneelFrames) {
    const Stance struck = Upper(SLOUCH, {-16, -12, 0}, {-30, 0, -10}, {-0.3f, -0.2f, 0.2f}, {0.34f, -0.1f, 0.2f});
    Stance kneeling = {.hips = {0, 0.47f, 0.1f},
                       .chest = {-4, 0, 8},
                       .head = {-16, 0, 18},
                       .leftFoot = {-0.18f, 0.17f, -0.25f},
                       .leftSole = {115, 0, 0},
                       .leftHand = {-0.18f, -0.46f, 0.02f}};
    Stance tipping =
        Upper(Shifted(kneeling, {0, -0.01f, 0.07f}), {30, 0, -4}, {42, 0, 0}, kneeling.leftHand, kneeling.rightHand);
    tipping.pelvis.x = 20;
    return Fall({{0, SLOUCH}, {3, struck}, {10, kneeling}, {10 + kneelFrames, tipping}}, 16 + kneelFrames, Prone(lift));
}

/// Spun half round by the shot, it lands on its face with its head away from the shooter.
Motion Spin(float lift) {
    // Places are turned about the vertical axis through the model's origin. Rotations are given in
    // the model's space, not relative to a parent, so each one just gains the yaw.
    const auto turned = [](Stance stance, float yaw) {
        for (vec3* place : {&stance.hips, &stance.leftFoot, &stance.rightFoot, &stance.leftHand, &stance.rightHand})
            *place = Euler({0, yaw, 0}) * *place;
        for (vec3* turn : {&stance.pelvis, &stance.chest, &stance.head, &stance.leftSole, &stance.rightSole})
            turn->y += yaw;
        return stance;
    };
    const Stance struck = Upper(SLOUCH, {-12, 30, 10}, {-20, 30, 20}, {-0.3f, -0.05f, 0.34f}, {0.44f, 0.1f, -0.1f});
    Stance diving =
        Upper(Shifted(SLOUCH, {0, -0.2f, 0.22f}), {46, 10, 0}, {20, -20, 20}, {-0.42f, 0, -0.2f}, {0.4f, 0.05f, 0.2f});
    diving.pelvis.x = 40;
    const Motion fall = Fall({{0, SLOUCH}, {3, struck}, {12, diving}}, 18, Prone(lift));
    // The yaw is applied to the finished fall, not to its keys, so the body swings round in an
    // arc. It is complete at frame 16, two before the impact, and hips that would land 0.4 in
    // front end up about 0.35 behind.
    return [=](float frame) { return turned(fall(frame), Keys<float>{{0, 0}, {6, 75}, {16, 150}}(frame)); };
}

/// Gropes for the missing head, then keels over like a plank.
Motion GropeAndTopple(float lift) {
    const Stance struck =
        Upper(Shifted(SLOUCH, {0, 0.03f, -0.06f}), {-16, 0, 0}, {-20, 0, 0}, {-0.4f, 0.05f, 0.2f}, {0.4f, 0.1f, 0.2f});
    const Stance left = Upper(struck, {-4, 12, 6}, vec3(0), {0.12f, 0.33f, 0.1f}, {0.02f, 0.2f, 0.22f});
    const Stance right = Upper(struck, {-8, -12, -6}, vec3(0), {-0.02f, 0.2f, 0.22f}, {-0.12f, 0.33f, 0.1f});
    const Stance plank = {.hips = {0, 0.66f, -0.34f},
                          .pelvis = {-42, 0, 0},
                          .leftFoot = {-0.17f, 0.13f, 0.14f},
                          .leftSole = {-35, -10, 0},
                          .leftHand = {-0.15f, 0.3f, 0.35f}};
    return Fall({{0, SLOUCH}, {2, struck}, {8, left}, {13, right}, {21, plank}}, 26, Supine(lift));
}

Clip AttackClip(const Rig& rig, std::string name, Motion motion) {
    return rig.clip(std::move(name), ATTACK_FRAMES, std::move(motion),
                    {{"AnimationEvent_Hit", BLOW_FRAME}, {"AnimationEvent_AttackFinished", ATTACK_FRAMES}});
}

Clip DeathClip(const Rig& rig, std::string name, int frames, Motion motion) {
    // Three frames before the end is when Fall brings the body to rest: deathBack lasts 27 frames,
    // lands at 15 and lies still at 24. A fall whose timing changes needs its clip's length
    // changed as well, or the blood comes too early or too late.
    return rig.clip(std::move(name), frames, std::move(motion), {{"AnimationEvent_ShowBlood", frames - 3}});
}

/// What the ordinary and the fat do alike. `back` and `belly` are how thick the body is on each side.
void AddCommonClips(Model& model, const Rig& rig, float back, float belly) {
    // Falls onto the back use `back` and falls onto the face use `belly`, which differ for the
    // fat.
    model.clips.insert(
        model.clips.end(),
        {AttackClip(rig, "attackSwipe", Swipe()), AttackClip(rig, "attackSmash", Smash()),
         rig.clip("hurtLeft", 13, Flinch(-1)), rig.clip("hurtRight", 13, Flinch(1)),
         DeathClip(rig, "deathBack", 27, FallBack(back)), DeathClip(rig, "deathKneel", 32, Crumple(belly, 4)),
         DeathClip(rig, "headShotTopple", 38, GropeAndTopple(back)),
         DeathClip(rig, "headShotKneel", 40, Crumple(belly, 12))});
}

Model OrdinaryMoves() {
    constexpr float THICKNESS = 0.16f;
    const Stance stargazing =
        Upper(SLOUCH, {-8, 0, 6}, {-26, 14, -12}, {-0.12f, -0.48f, -0.04f}, {0.12f, -0.47f, 0.02f});
    const Stance limping = Upper(REACHING, {18, -14, 10}, {0, 0, 18}, {-0.12f, -0.47f, 0.02f}, {0.04f, 0.04f, 0.48f});
    const Stance stalking = Upper(Shifted(REACHING, {0, -0.05f, -0.05f}), {38, 0, 0}, {-6, 0, 6},
                                  {-0.2f, -0.26f, 0.26f}, {0.2f, -0.2f, 0.3f});
    Model model;
    const Rig rig = AddZombieRig(model, false);
    // This assignment replaces the whole list, so the common clips can only be added after it.
    model.clips = {rig.loop("idleSlouch", IDLE_FRAMES, Idle(SLOUCH, 6)),
                   rig.loop("idleStare", IDLE_FRAMES, Idle(stargazing, 8)),
                   rig.loop("walkReach", 28, Walk({28, WALK_SPEED, REACHING, 7})),
                   rig.loop("walkLimp", 28, Walk({28, WALK_SPEED, Shifted(limping, {0, -0.02f, 0}), 9, 1})),
                   rig.loop("walkStalk", 24, Walk({24, WALK_SPEED, stalking, 5})),
                   AttackClip(rig, "attackBite", Bite()),
                   DeathClip(rig, "deathSpin", 30, Spin(THICKNESS))};
    AddCommonClips(model, rig, THICKNESS, THICKNESS);
    return model;
}

Model FatMoves() {
    const Stance looming = {.hips = {0, 0.79f, 0},
                            .chest = {-3, 0, 0},
                            .head = {4, 0, 6},
                            .leftFoot = {-0.27f, ANKLE_Y, 0},
                            .leftSole = {0, -20, 0},
                            .leftHand = {-0.27f, -0.36f, 0.14f}};
    const Stance grasping = Upper(looming, {6, 0, 0}, {-4, 0, -6}, {-0.24f, 0, 0.4f}, {0.24f, 0.05f, 0.4f});
    Model model;
    const Rig rig = AddZombieRig(model, true);
    // Speeds, stances and thicknesses are all given for ordinary height. Enlarged therefore has to
    // come last, as clips added after it would keep the smaller size.
    model.clips = {rig.loop("idleSlouch", IDLE_FRAMES, Idle(looming, 4)),
                   rig.loop("walkWaddle", 36, Walk({36, FAT_WALK_SPEED, looming, 11})),
                   rig.loop("walkReach", 40, Walk({40, FAT_WALK_SPEED, grasping, 8, 0.4f}))};
    AddCommonClips(model, rig, 0.26f, 0.4f);
    return Enlarged(model);
}

}  // namespace

Model ZombieMoves(bool isFat) { return isFat ? FatMoves() : OrdinaryMoves(); }

}  // namespace baker::cast
