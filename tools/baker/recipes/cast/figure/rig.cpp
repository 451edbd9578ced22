/*
 * Turns a stance, given as body turns and targets for ankles and wrists, into bone rotations for a
 * two-legged skeleton. A motion maps a frame to a stance, and a clip sends what it yields through
 * Rig::pose, which sets the trunk first, then legs and arms with a two-bone solver. Rotations are
 * worked out in the model's axes and stored relative to the parent, so a parent must be settled
 * before its children. The rig keeps its own skeleton, whose node indices must match the model's.
 */
#include "recipes/cast/figure/rig.h"

#include "kit/model/keys.h"

namespace baker::cast {
namespace {

constexpr float KNEE = 1, ELBOW = -1;  // which way the joint juts from the limb's front

template <class Value>
Keys<Value> Channel(const std::vector<std::pair<float, Stance>>& keys, Value Stance::*member) {
    std::vector<std::pair<float, Value>> values;
    for (const auto& [frame, stance] : keys) values.emplace_back(frame, stance.*member);
    return Keys<Value>(values);
}

/// The rotation of a bone that hangs down at rest, when it lies `along` a direction and hinges about `hinge`.
quat Hanging(vec3 along, vec3 hinge) {
    // `hinge` must be a unit vector at right angles to `along`, or the matrix is no pure rotation.
    // Straight down with the hinge on +x gives the identity, the rest pose.
    const vec3 y = -Normalized(along);
    return glm::quat_cast(glm::mat3(hinge, y, glm::cross(hinge, y)));
}

}  // namespace

Motion Through(const std::vector<std::pair<float, Stance>>& keys) {
    // The closure owns a copy of the keys. A field added to Stance must be sampled here too, or it
    // stays at its default.
    return [keys](float frame) {
        Stance stance;
        for (const auto member : {&Stance::hips, &Stance::pelvis, &Stance::chest, &Stance::head, &Stance::leftFoot,
                                  &Stance::rightFoot, &Stance::leftSole, &Stance::rightSole, &Stance::leftHand,
                                  &Stance::rightHand, &Stance::leftWrist, &Stance::rightWrist}) {
            stance.*member = Channel(keys, member)(frame);
        }
        stance.aiming = Channel(keys, &Stance::aiming)(frame);
        return stance;
    };
}

Rig::Rig(Model& model, const std::string& prefix, const std::string& pelvis, int parent, Build size) : build(size) {
    const auto bone = [&](const std::string& name, float x, float y, int above) {
        return model.addBone(prefix + name, {x, y, 0}, above);
    };
    hips = bone(pelvis, 0, HIPS_Y, parent);
    spine = bone("Spine", 0, 0.95f, hips);
    ribs = bone("Spine1", 0, 1.07f, spine);
    chest = bone("Spine2", 0, 1.2f, ribs);
    neck = bone("Neck", 0, 1.4f, chest);
    head = bone("Head", 0, HEAD_Y, neck);
    for (const float side : {-1, 1}) {
        const std::string name = side < 0 ? "L " : "R ";
        Limb &arm = m_arms[side > 0], &leg = m_legs[side > 0];
        arm.upper = bone(name + "UpperArm", side * build.shoulderX, SHOULDER_Y, chest);
        arm.lower = bone(name + "Forearm", side * build.shoulderX, ELBOW_Y, arm.upper);
        arm.end = bone(name + "Hand", side * build.shoulderX, WRIST_Y, arm.lower);
        leg.upper = bone(name + "Thigh", side * build.thighX, THIGH_Y, hips);
        leg.lower = bone(name + "Calf", side * build.thighX, KNEE_Y, leg.upper);
        leg.end = bone(name + "Foot", side * build.thighX, ANKLE_Y, leg.lower);
    }
    m_skeleton = model;
}

int Rig::addBone(Model& model, const std::string& name, vec3 position, int parent) {
    m_skeleton.addBone(name, position, parent);
    return model.addBone(name, position, parent);
}

Pose Rig::pose(const Stance& stance) const {
    const quat pelvisTurn = Euler(stance.pelvis), chestTurn = Euler(stance.chest), headTurn = Euler(stance.head);
    Pose pose = m_skeleton.restPose();
    pose[hips].position = stance.hips - positionOf(pose, m_skeleton.nodes[hips].parent);
    orient(pose, hips, pelvisTurn);
    // The spine and ribs share out the twist: with the pelvis at yaw 0 and the chest at 40, they
    // stand at 20 and 34.
    orient(pose, spine, glm::slerp(pelvisTurn, chestTurn, 0.5f));
    orient(pose, ribs, glm::slerp(pelvisTurn, chestTurn, 0.85f));
    orient(pose, chest, chestTurn);
    orient(pose, neck, glm::slerp(chestTurn, headTurn, 0.4f));
    orient(pose, head, headTurn);
    poseLeg(pose, -1, stance.leftFoot, stance.leftSole);
    poseLeg(pose, 1, stance.rightFoot, stance.rightSole);
    poseArm(pose, -1, stance.leftHand, stance.leftWrist, stance.aiming);
    poseArm(pose, 1, stance.rightHand, stance.rightWrist, stance.aiming);
    return pose;
}

void Rig::turn(Pose& pose, int bone, vec3 degrees) const {
    // Multiplying from the left turns about the model's axes; the other order would use the bone's
    // own.
    orient(pose, bone, Euler(degrees) * rotationOf(pose, bone));
}

Clip Rig::clip(std::string name, int frames, Motion motion, std::vector<ClipEvent> events) const {
    // The rig is captured by value, so the clip can outlive it.
    return {std::move(name), frames, [rig = *this, motion](float frame) { return rig.pose(motion(frame)); }, false,
            std::move(events)};
}

Clip Rig::loop(std::string name, int frames, Motion motion) const {
    Clip looping = clip(std::move(name), frames, std::move(motion));
    looping.loop = true;
    return looping;
}

quat Rig::rotationOf(const Pose& pose, int bone) const {
    return glm::normalize(glm::quat_cast(m_skeleton.matrixOf(bone, pose)));
}

vec3 Rig::positionOf(const Pose& pose, int bone) const { return m_skeleton.matrixOf(bone, pose)[3]; }

void Rig::orient(Pose& pose, int bone, quat rotation) const {
    pose[bone].rotation = glm::inverse(rotationOf(pose, m_skeleton.nodes[bone].parent)) * rotation;
}

// Solves the limb as a triangle. By the law of cosines, `run` is how far the joint lies along the
// line to the target; the square root is how far it juts towards `front`, or away if `bend` is -1.
// A leg of 0.36 and 0.35 spanning 0.7 gives a run of 0.355 and a jut of 0.059. `front` must not be
// parallel to the limb.
void Rig::reach(Pose& pose, const Limb& limb, vec3 target, vec3 front, float bend) const {
    const float upper = glm::length(pose[limb.lower].position), lower = glm::length(pose[limb.end].position);
    const vec3 span = target - positionOf(pose, limb.upper), along = Normalized(span);
    // Stopping just short of full stretch keeps the square root real. A target out of reach is
    // pointed at but not touched.
    const float distance = std::clamp(glm::length(span), 0.1f, (upper + lower) * 0.999f);
    const vec3 hinge = Normalized(glm::cross(front, along));
    const float run = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const vec3 joint = along * run + glm::cross(along, hinge) * (bend * std::sqrt(upper * upper - run * run));
    orient(pose, limb.upper, Hanging(joint, hinge));
    orient(pose, limb.lower, Hanging(along * distance - joint, hinge));
}

void Rig::poseLeg(Pose& pose, int side, vec3 ankle, vec3 sole) const {
    // The knee hinges about the hips' own side-to-side axis, turned a little with the foot.
    const vec3 across = Euler({0, sole.y / 2, 0}) * rotationOf(pose, hips) * vec3(1, 0, 0);
    reach(pose, leg(side), ankle, glm::cross(ankle - positionOf(pose, leg(side).upper), across), KNEE);
    orient(pose, leg(side).end, Euler(sole));
}

void Rig::poseArm(Pose& pose, int side, vec3 offset, vec3 wrist, float aiming) const {
    const Limb& limb = arm(side);
    const vec3 across = rotationOf(pose, chest) * vec3(1, -0.45f * float(side), -0.25f * float(side));  // elbows out
    reach(pose, limb, positionOf(pose, limb.upper) + offset, glm::cross(offset, across), ELBOW);
    // The forearm must be solved first, since a loose hand turns with it. An aiming hand ignores
    // it: the pitch of -90 swings a hanging hand to point along +z.
    const quat loose = rotationOf(pose, limb.lower) * Euler(wrist), pointed = Euler(wrist) * Euler({-90, 0, 0});
    orient(pose, limb.end, glm::slerp(loose, pointed, aiming));
}

}  // namespace baker::cast
