/*
 * Describes the runner's animation as functions from a frame to a Stance, which holds body angles
 * and the places of hands and feet. Stances are computed from waves, as in the run and the idle,
 * or keyed and joined by Through. RunnerClips hands these motions to the rig, which makes clips of
 * them; the aim clips build their poses directly, and InWind wraps finished clips to move the
 * headband. The reloads, the throw, the shots and the hurt clip start and end at AIMING, so that
 * they blend with the aimed run beneath.
 */
#include "kit/model/keys.h"
#include "recipes/cast/runner/runner.h"

namespace baker::cast {
namespace {

// In Stride a foot moves back 0.62 between phases 0.06 and 0.21, which is 2.7 frames here, or
// about 0.23 a frame. Another count changes that speed and lets the feet slide.
constexpr int RUN_FRAMES = 18;  // the planted foot keeps pace with about 8 m/s when the clip plays at 1.1
// Serves as the last key of JumpFree and as the length of both jump clips, which keeps them in
// step.
constexpr int JUMP_FRAMES = 20;
constexpr int AIM_FRAMES = 19;

/// Both guns level and straight ahead. The clips that are laid over the run start and end here.
const Stance AIMING = {
    .pelvis = {8, 0, 0}, .chest = {10, 0, 0}, .head = vec3(0), .leftHand = {-0.16f, -0.06f, 0.44f}, .aiming = 1};

// Leaves hips and feet at Stance's defaults and derives the head from the chest. Subtracting 10
// undoes the lean of AIMING: a chest of {10, 0, 0} gives a level head, and {-6, 44, 8} gives {-16,
// 11, 0}.
Stance WithArms(vec3 chest, vec3 leftHand, vec3 leftWrist, vec3 rightHand, vec3 rightWrist) {
    return {.pelvis = AIMING.pelvis,
            .chest = chest,
            .head = {chest.x - 10, chest.y / 4, 0},
            .leftHand = leftHand,
            .rightHand = rightHand,
            .leftWrist = leftWrist,
            .rightWrist = rightWrist,
            .aiming = 1};
}

// Takes the right arm and mirrors it for the left: x changes sign in the position, y and z in the
// angles. A wrist of {-70, 10, 0} becomes {-70, -10, 0}.
Stance WithBothArms(float lean, vec3 hand, vec3 wrist) {
    return WithArms({lean, 0, 0}, {-hand.x, hand.y, hand.z}, {wrist.x, -wrist.y, -wrist.z}, hand, wrist);
}

// Places one foot for a phase counted in cycles; x is -1 for the left and 1 for the right. The
// keys at -0.1, 1 and 1.06 repeat those at 0.9, 0 and 0.06, so that the curve has the same
// neighbours on both sides of the wrap. Change them in pairs.
void Stride(float phase, float x, vec3& foot, vec3& sole) {
    // Height, reach and pitch of a foot, which is on the ground for the first fifth of the cycle.
    static const Keys<vec3> PATH = {
        {-0.1f, {0.24f, 0.52f, -18}}, {0, {0.13f, 0.4f, -14}},      {0.06f, {0.11f, 0.16f, 0}},
        {0.13f, {0.12f, -0.13f, 4}},  {0.21f, {0.21f, -0.46f, 42}}, {0.38f, {0.54f, -0.54f, 112}},
        {0.56f, {0.56f, -0.2f, 92}},  {0.76f, {0.43f, 0.36f, 14}},  {0.9f, {0.24f, 0.52f, -18}},
        {1, {0.13f, 0.4f, -14}},      {1.06f, {0.11f, 0.16f, 0}}};
    // The right foot runs half a cycle ahead, so its phase passes 1 and has to be wrapped.
    const vec3 step = PATH(glm::fract(phase));
    // The foot swings outward as it rises: about 0.10 from the middle at height 0.11, about 0.16
    // at 0.56.
    foot = {x * (0.09f + 0.12f * step.x), step.x, step.y};
    sole = {step.z, 4 * x, 0};
}

// Bounces twice a cycle, once for each step, while twist and sway go once. The waves repeat a
// whole number of times in RUN_FRAMES, so the last frame meets the first.
Stance RunAiming(float frame) {
    const float phase = frame / RUN_FRAMES, bounce = -Wave(2 * phase + 0.03f), twist = Wave(phase + 0.35f);
    Stance stance = AIMING;
    stance.hips = {-0.018f * Wave(phase + 0.13f), 0.795f + 0.045f * bounce, 0};
    stance.pelvis += vec3(0, 13 * twist, -4 * Wave(phase + 0.13f));
    stance.chest += vec3(-1.5f * bounce, -4 * twist, 2 * Wave(phase + 0.13f));
    stance.head.x = 2 * Wave(2 * phase - 0.1f);
    Stride(phase, -1, stance.leftFoot, stance.leftSole);
    Stride(phase + 0.5f, 1, stance.rightFoot, stance.rightSole);
    // Evaluated from the right: the right hand is moved first and its height then given to the
    // left, so both guns stay level.
    stance.leftHand.y = stance.rightHand.y -= 0.02f * bounce;  // the arms soak up the bounce
    return stance;
}

// Keeps the legs of RunAiming, so both runs share their footfall, and swaps the aimed arms for
// swinging ones. SWING is keyed by the wave's value, not by time: at 1 the right hand is in front
// at z 0.33 and the left behind at -0.2.
Stance RunFree(float frame) {
    static const Keys<vec3> SWING = {
        {-1, {0.17f, -0.29f, -0.2f}}, {0, {0.17f, -0.32f, 0.12f}}, {1, {0.11f, -0.11f, 0.33f}}};
    const float swing = Wave(frame / RUN_FRAMES + 0.32f);
    Stance stance = RunAiming(frame);
    stance.chest += vec3(6, -12 * swing, 0);
    stance.rightHand = SWING(swing);
    stance.leftHand = SWING(-swing) * vec3(-1, 1, 1);
    stance.aiming = 0;
    return stance;
}

Motion JumpFree() {
    // The hips only move between 0.72 and 0.9; the airborne look comes from feet tucked up to
    // 0.62. The left foot reaches ANKLE_Y at the last key and so lands first.
    return Through({
        {0,
         {.hips = {0, 0.84f, 0},
          .pelvis = {8, 0, 0},
          .head = {-6, 0, 0},
          .leftFoot = {-0.11f, 0.4f, 0.25f},
          .rightFoot = {0.11f, 0.16f, -0.3f},
          .leftSole = {20, 0, 0},
          .rightSole = {55, 0, 0},
          .leftHand = {-0.14f, -0.33f, -0.15f},
          .rightHand = {0.08f, -0.15f, 0.3f}}},
        {5,
         {.hips = {0, 0.9f, 0},
          .pelvis = {4, 12, 0},
          .chest = {4, -10, 0},
          .head = {-4, 0, 0},
          .leftFoot = {-0.14f, 0.62f, 0.36f},
          .rightFoot = {0.14f, 0.5f, -0.5f},
          .leftSole = {15, 0, 0},
          .rightSole = {105, 0, 0},
          .leftHand = {-0.36f, -0.05f, -0.2f},
          .rightHand = {0.26f, 0.16f, 0.26f}}},
        {11,
         {.hips = {0, 0.9f, 0},
          .pelvis = {6, 6, 0},
          .chest = {22, -4, 0},
          .head = {6, 0, 0},
          .leftFoot = {-0.17f, 0.62f, 0.42f},
          .rightFoot = {0.18f, 0.62f, -0.25f},
          .leftSole = {-5, 0, 0},
          .rightSole = {90, 0, 0},
          .leftHand = {-0.43f, 0.14f, 0.02f},
          .rightHand = {0.42f, 0.17f, 0.12f}}},
        {17,
         {.hips = {0, 0.86f, 0},
          .pelvis = {4, 0, 0},
          .chest = {14, 0, 0},
          .head = {4, 0, 0},
          .leftFoot = {-0.12f, 0.2f, 0.3f},
          .rightFoot = {0.13f, 0.36f, -0.15f},
          .leftSole = {-10, 0, 0},
          .rightSole = {50, 0, 0},
          .leftHand = {-0.36f, -0.08f, 0.12f}}},
        {JUMP_FRAMES,
         {.hips = {0, 0.72f, 0},
          .pelvis = {12, 0, 0},
          .chest = {22, 0, 0},
          .head = {8, 0, 0},
          .leftFoot = {-0.12f, ANKLE_Y, 0.18f},
          .rightFoot = {0.13f, 0.24f, -0.2f},
          .rightSole = {40, 0, 0},
          .leftHand = {-0.2f, -0.3f, 0.16f}}},
    });
}

Motion JumpAiming() {
    // The lambda owns the motion, as it outlives this call. Legs, hips and head come from the free
    // jump, so both jumps keep the same footwork.
    return [jump = JumpFree()](float frame) {
        Stance stance = jump(frame);
        stance.chest = AIMING.chest;
        stance.leftHand = AIMING.leftHand;
        stance.rightHand = AIMING.rightHand;
        stance.aiming = 1;
        return stance;
    };
}

Motion Shoot(int side) {
    // Side is -1 for the left gun and 1 for the right, so the kick goes 0.02 outward either way.
    Stance kicked = AIMING;
    (side < 0 ? kicked.leftHand : kicked.rightHand) += vec3(0.02f * side, 0.1f, -0.09f);
    (side < 0 ? kicked.leftWrist : kicked.rightWrist).x = -32;
    kicked.chest += vec3(-2, 5 * side, 0);
    return Through({{0, AIMING}, {2, kicked}, {10, AIMING}});
}

Motion Hurt() {
    // Scales one recoil by amount. The call with -0.25 swings past the aim before settling: chest
    // pitch goes from 10 to -20, then 17.5, then back to 10.
    const auto reel = [](float amount) {
        Stance stance = AIMING;
        stance.chest += vec3(-30, 16, 10) * amount;
        stance.head += vec3(-38, 24, 14) * amount;
        stance.leftHand += vec3(-0.12f, 0.22f, -0.12f) * amount;
        stance.rightHand += vec3(0.2f, 0.18f, -0.14f) * amount;
        stance.leftWrist.x = stance.rightWrist.x = -35 * amount;
        return stance;
    };
    return Through({{0, AIMING}, {3, reel(1)}, {9, reel(-0.25f)}, {15, AIMING}});
}

/// Guns up, a flick that sheds the clips, down to the belt for new ones.
Motion ReloadPistol() {
    // The flick lies between frames 15 and 19, where the wrists pitch from -85 to -20 while the
    // hands spread.
    return Through({{0, AIMING},
                    {8, WithBothArms(6, {0.16f, 0.06f, 0.24f}, {-70, 10, 0})},
                    {15, WithBothArms(4, {0.2f, 0.15f, 0.2f}, {-85, 20, 0})},
                    {19, WithBothArms(11, {0.3f, -0.02f, 0.27f}, {-20, 30, 25})},
                    {28, WithBothArms(16, {0.12f, -0.36f, -0.06f}, {55, 10, 0})},
                    {32, WithBothArms(18, {0.07f, -0.43f, -0.05f}, {40, 0, 0})},
                    {35, WithBothArms(12, {0.12f, -0.28f, 0.12f}, {10, 0, 0})},
                    {39, WithBothArms(8, {0.16f, 0.03f, 0.38f}, {-22, 0, 0})},
                    {42, AIMING}});
}

/// Muzzles to the sky to shake the cases out, then down to load, and a twirl.
Motion ReloadRevolver() {
    const Motion arms = Through({{0, AIMING},
                                 {7, WithBothArms(8, {0.2f, -0.05f, 0.28f}, {-20, 15, 60})},
                                 {15, WithBothArms(3, {0.2f, 0.22f, 0.17f}, {-100, 15, 0})},
                                 {19, WithBothArms(8, {0.22f, 0.04f, 0.2f}, {-88, 15, 0})},
                                 {26, WithBothArms(17, {0.1f, -0.38f, 0.02f}, {65, 0, 0})},
                                 {30, WithBothArms(15, {0.14f, -0.3f, 0.12f}, {45, 0, 0})},
                                 {36, WithBothArms(9, {0.22f, -0.06f, 0.33f}, {-15, 10, 0})},
                                 {42, AIMING}});
    return [arms](float frame) {
        Stance stance = arms(frame);
        // Laid over the keyed arms as a roll of opposite sign for each wrist. It is back at 0 on
        // frame 40, before the arms reach AIMING on 42, so the clip does not end in mid-twirl.
        const float flick = Keys<float>{{30, 0}, {33, 70}, {36, -25}, {40, 0}}(frame);
        stance.leftWrist.z -= flick;
        stance.rightWrist.z += flick;
        return stance;
    };
}

Motion ThrowGrenade() {
    // The arms act apart here, so both are given. The hands meet in front at frame 3, the chest
    // winds up to 44 degrees, and from frame 17 to 22 the right hand travels from z -0.3 to 0.37.
    return Through(
        {{0, AIMING},
         {3, WithArms({12, -8, 0}, {0.05f, -0.15f, 0.32f}, {0, 40, 0}, {-0.12f, -0.1f, 0.28f}, {-30, -45, 0})},
         {12, WithArms({-2, 36, 6}, {-0.06f, 0.08f, 0.46f}, {-10, 0, 0}, {0.22f, 0.22f, -0.2f}, {-125, 20, 0})},
         {17, WithArms({-6, 44, 8}, {-0.04f, 0.12f, 0.47f}, {-15, 0, 0}, {0.2f, 0.24f, -0.3f}, {-140, 20, 0})},
         {22, WithArms({16, -18, 4}, {-0.16f, -0.24f, 0.12f}, {25, 0, 0}, {0.06f, 0.33f, 0.37f}, {-45, 0, 0})},
         {26, WithArms({26, -32, 0}, {-0.16f, -0.3f, -0.08f}, {40, 0, 0}, {-0.1f, -0.22f, 0.42f}, {40, -15, 0})},
         {34, AIMING}});
}

/// Staggers, drops to the knees and pitches onto the face.
Motion Death() {
    const Stance prone = {.hips = {0, 0.17f, 0.62f},
                          .pelvis = {88, 0, 0},
                          .chest = {86, 0, 0},
                          .head = {0, 95, 84},
                          .leftFoot = {-0.24f, 0.13f, -0.07f},
                          .rightFoot = {0.17f, 0.13f, -0.12f},
                          .leftSole = {150, -15, 0},
                          .leftHand = {-0.25f, -0.1f, 0.33f},
                          .rightHand = {0.27f, -0.1f, -0.38f}};
    // The same stance with hips and feet raised: the body lands at frame 27, rebounds at 31 and
    // lies still at 37.
    Stance bounce = prone;
    bounce.hips.y = 0.22f;
    bounce.chest.x = 74;
    bounce.leftFoot.y = 0.42f;
    bounce.rightFoot.y = 0.3f;
    return Through({{0, RunFree(2)},
                    {5,
                     {.hips = {0, 0.8f, 0.12f},
                      .chest = {-24, 12, 0},
                      .head = {-38, 10, 0},
                      .leftFoot = {-0.13f, ANKLE_Y, 0.22f},
                      .rightFoot = {0.14f, 0.18f, -0.14f},
                      .rightSole = {35, 0, 0},
                      .leftHand = {-0.36f, 0.16f, 0.12f},
                      .rightHand = {0.34f, 0.22f, 0}}},
                    {14,
                     {.hips = {0, 0.47f, 0.26f},
                      .pelvis = {4, 0, 0},
                      .chest = {-6, 0, 6},
                      .head = {-20, 0, 10},
                      .leftFoot = {-0.16f, 0.17f, -0.08f},
                      .leftSole = {110, 0, 0},
                      .leftHand = {-0.22f, -0.42f, 0.05f}}},
                    {20,
                     {.hips = {0, 0.46f, 0.33f},
                      .pelvis = {18, 0, 0},
                      .chest = {30, 0, 4},
                      .head = {40, 10, 0},
                      .leftFoot = {-0.16f, 0.17f, -0.08f},
                      .leftSole = {120, 0, 0},
                      .leftHand = {-0.12f, -0.48f, 0.04f}}},
                    {27, prone},
                    {31, bounce},
                    {37, prone}});
}

/// Splats against what is ahead, peels off and lands on the back.
Motion DeathAtWall() {
    const Stance splat = {.hips = {0, 0.92f, 0.2f},
                          .pelvis = {-4, 0, 0},
                          .head = {-16, 35, 0},
                          .leftFoot = {-0.34f, 0.26f, 0.16f},
                          .leftSole = {30, -50, 0},
                          .leftHand = {-0.38f, 0.3f, 0.1f}};
    const Stance supine = {.hips = {0, 0.16f, -0.62f},
                           .pelvis = {-90, 0, 0},
                           .chest = {-86, 0, 0},
                           .head = {-80, 14, 0},
                           .leftFoot = {-0.3f, 0.1f, 0.08f},
                           .rightFoot = {0.22f, 0.1f, -0.02f},
                           .leftSole = {-65, -35, 0},
                           .leftHand = {-0.44f, -0.1f, -0.18f},
                           .rightHand = {0.46f, -0.1f, 0.14f}};
    Stance impact = supine;
    impact.hips.z = -0.55f;
    impact.leftFoot = {-0.22f, 0.72f, -0.12f};
    impact.rightFoot = {0.2f, 0.8f, -0.25f};
    impact.leftSole.x = impact.rightSole.x = -110;
    // Built from impact, not supine, so the feet stay up while hips and hands rebound.
    Stance bounce = impact;
    bounce.hips.y = 0.22f;
    bounce.head.x = -55;
    bounce.leftHand.y = bounce.rightHand.y = 0.12f;
    // Equal neighbouring keys hold a stance: splat from frame 2 to 6, supine from 31 to 37.
    return Through({{0, RunFree(2)},
                    {2, splat},
                    {6, splat},
                    {13,
                     {.hips = {0, 0.72f, -0.22f},
                      .pelvis = {-48, 0, 0},
                      .chest = {-40, 0, 0},
                      .head = {-22, 0, 0},
                      .leftFoot = {-0.22f, 0.35f, 0.3f},
                      .leftSole = {-40, -10, 0},
                      .leftHand = {-0.22f, 0.26f, 0.34f}}},
                    {19, impact},
                    {23, bounce},
                    {31, supine},
                    {37, supine}});
}

/// One gun raised, the other low; breathes and keeps a lookout.
Stance Idle(float frame) {
    // Breath repeats every 60 frames, the sway every 120, and the look is back at 0 by 106, so all
    // fit the 120-frame loop; another length needs other divisors. A look of -24 also turns the
    // chest by -4.8.
    const float breath = Wave(frame / 60),
                look = Keys<float>{{20, 0}, {32, -24}, {55, -24}, {70, 18}, {92, 18}, {106, 0}}(frame);
    return {.hips = {0.02f + 0.01f * Wave(frame / 120), 0.815f + 0.008f * breath, 0},
            .pelvis = {0, 8, 3},
            .chest = {-3 - 1.5f * breath, look / 5, -2},
            .head = {3, look, 2},
            .leftFoot = {-0.21f, ANKLE_Y, 0.08f},
            .rightFoot = {0.19f, ANKLE_Y, -0.06f},
            .leftSole = {0, -18, 0},
            .leftHand = {-0.15f, -0.43f + 0.008f * breath, 0.1f},
            .rightHand = {0.17f, -0.08f + 0.012f * breath, 0.24f},
            .leftWrist = {52, -20, 0},
            .rightWrist = {-68, 25, 0},
            .aiming = 1};
}

/// Hops with the guns in the air.
Motion Win() {
    const Stance crouch = {.hips = {0, 0.7f, -0.03f},
                           .pelvis = {10, 0, 0},
                           .chest = {12, 0, 0},
                           .head = {4, 0, 0},
                           .leftFoot = {-0.2f, ANKLE_Y, 0},
                           .leftHand = {-0.2f, -0.06f, 0.2f},
                           .leftWrist = {-65, -20, 0},
                           .aiming = 1};
    const Stance leap = {.hips = {0, 1.04f, 0},
                         .chest = {-10, 0, 0},
                         .head = {-16, 0, 0},
                         .leftFoot = {-0.22f, 0.36f, -0.08f},
                         .leftSole = {40, -8, 0},
                         .leftHand = {-0.25f, 0.44f, 0.08f},
                         .leftWrist = {-70, -70, 0},
                         .aiming = 1};
    // Arms of the leap on the feet of the crouch. The right foot and sole are copied too, since
    // setting the left fields of a finished Stance leaves the right ones as they were.
    Stance cheer = leap;
    cheer.hips.y = 0.83f;
    cheer.leftFoot = crouch.leftFoot;
    cheer.rightFoot = crouch.rightFoot;
    cheer.leftSole = crouch.leftSole;
    cheer.rightSole = crouch.rightSole;
    Stance landing = cheer;
    landing.hips.y = 0.74f;
    landing.chest.x = 0;
    return Through(
        {{0, crouch}, {4, cheer}, {9, leap}, {14, cheer}, {17, landing}, {23, cheer}, {34, cheer}, {44, crouch}});
}

/// Frame 0 is neutral, frame 1 turned fully one way, and from there it sweeps evenly to the other.
Clip AimClip(const Rig& rig, std::string name, vec3 reach, std::vector<std::pair<int, float>> shares) {
    // The lambda copies the rig and the shares, as it runs after this function has returned.
    // Shares split the reach: "aim" turns spine, ribs and chest by 27, 31.5 and 31.5 degrees, 90
    // in all.
    return {std::move(name), AIM_FRAMES, [=](float frame) {
                // Frame 1 gives 1, frame 10 gives 0 and frame 19 gives -1. Frame 0 is tested apart
                // because the formula would make it 1.11.
                const float amount = frame == 0 ? 0 : 1 - 2 * (frame - 1) / (AIM_FRAMES - 1);
                Pose pose = rig.pose(AIMING);
                for (const auto& [bone, share] : shares) rig.turn(pose, bone, reach * amount * share);
                return pose;
            }};
}

/// Lets the ends of the headband stream out by `lift` degrees, and flap.
Clip InWind(Clip clip, int bandana, float lift) {
    constexpr float FLAP_FRAMES = 10;
    // Keeps the old poseAt as body and calls it first, then replaces just the bandana's rotation,
    // so the rest of the pose stays as it was.
    clip.poseAt = [=, body = clip.poseAt](float frame) {
        Pose pose = body(frame);
        // A lift of 55 swings between about 36 and 74 degrees, and 22 to either side at half that
        // rate.
        pose[bandana].rotation =
            Euler({lift * (1 + 0.35f * Wave(frame / FLAP_FRAMES)), lift * 0.4f * Wave(frame / (2 * FLAP_FRAMES)), 0});
        return pose;
    };
    return clip;
}

}  // namespace

// BakeSuit poses its icon with the first clip, so idle has to stay at the front. The frame counts
// equal the last keys of the keyed motions, such as 42 for the reloads and 37 for the deaths;
// change both together.
std::vector<Clip> RunnerClips(const Rig& rig, int bandana) {
    constexpr float STREAMING = 55;
    return {
        rig.loop("idle", 120, Idle),
        rig.loop("win", 44, Win()),
        InWind(rig.loop("run", RUN_FRAMES, RunAiming), bandana, STREAMING),
        InWind(rig.loop("runNoTarget", RUN_FRAMES, RunFree), bandana, STREAMING),
        InWind(rig.clip("jump", JUMP_FRAMES, JumpAiming()), bandana, STREAMING),
        InWind(rig.clip("jumpNoTarget", JUMP_FRAMES, JumpFree()), bandana, STREAMING),
        InWind(rig.clip("reloadPistol", 42, ReloadPistol()), bandana, STREAMING),
        InWind(rig.clip("reloadRevolver", 42, ReloadRevolver()), bandana, STREAMING),
        InWind(rig.clip("grenade", 34, ThrowGrenade()), bandana, STREAMING),
        rig.clip("shoot_left", 10, Shoot(-1)),
        rig.clip("shoot_right", 10, Shoot(1)),
        rig.clip("hurt", 15, Hurt()),
        AimClip(rig, "aim", {0, 90, 0}, {{rig.spine, 0.3f}, {rig.ribs, 0.35f}, {rig.chest, 0.35f}}),
        AimClip(rig, "aimV", {45, 0, 0},
                {{rig.chest, 0.25f}, {rig.head, 0.25f}, {rig.arm(-1).upper, 0.75f}, {rig.arm(1).upper, 0.75f}}),
        rig.clip("death", 37, Death()),
        rig.clip("death_wall", 37, DeathAtWall()),
    };
}

}  // namespace baker::cast
