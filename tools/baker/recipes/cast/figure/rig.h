#pragma once

#include "kit/model/model.h"

namespace baker::cast {

/// Heights of the joints of a standing figure, which is 1.9 m tall with its hair.
inline constexpr float ANKLE_Y = 0.11f, KNEE_Y = 0.46f, THIGH_Y = 0.82f, HIPS_Y = 0.86f, WRIST_Y = 0.8f,
                       ELBOW_Y = 1.05f, SHOULDER_Y = 1.32f, HEAD_Y = 1.47f;

/// A pose as an animator thinks of it. Places and turns are in the model's axes; knees and elbows follow by themselves.
struct Stance {
    vec3 hips = {0, HIPS_Y - 0.02f, 0};
    vec3 pelvis = vec3(0);  // this and the next two are pitch, yaw and roll
    vec3 chest = pelvis;
    vec3 head = chest;
    vec3 leftFoot = {-0.14f, ANKLE_Y, 0};  // the ankle
    vec3 rightFoot = {-leftFoot.x, leftFoot.y, leftFoot.z};
    vec3 leftSole = {0, -8, 0};
    vec3 rightSole = {leftSole.x, -leftSole.y, -leftSole.z};
    vec3 leftHand = {-0.09f, -0.48f, 0.05f};  // the wrist, from the shoulder
    vec3 rightHand = {-leftHand.x, leftHand.y, leftHand.z};
    vec3 leftWrist = vec3(0);  // how the hand is turned from the forearm, or where it points if `aiming`
    vec3 rightWrist = {leftWrist.x, -leftWrist.y, -leftWrist.z};
    float aiming = 0;  // 0 to 1
};

using Motion = std::function<Stance(float frame)>;

/// A sine that repeats with every whole turn.
inline float Wave(float turns) { return std::sin(2 * PI * turns); }

/// A smooth motion through stances at given frames.
Motion Through(const std::vector<std::pair<float, Stance>>& keys);

/// The bones of a two-legged figure, at rest upright with hanging arms, and the solver that poses them.
class Rig {
public:
    /// Thigh, calf and foot, or upper arm, forearm and hand.
    struct Limb {
        int upper, lower, end;
    };
    struct Build {
        float thighX = 0.11f;
        float shoulderX = 0.28f;
    };

    /// Adds the bones to `model`, each named `prefix` and its part. `pelvis` is the name of the first.
    Rig(Model& model, const std::string& prefix, const std::string& pelvis, int parent, Build build);

    /// One more bone, which poses leave at rest. Add it before any other node.
    int addBone(Model& model, const std::string& name, vec3 position, int parent);

    const Limb& arm(int side) const { return m_arms[side > 0]; }
    const Limb& leg(int side) const { return m_legs[side > 0]; }

    Pose pose(const Stance& stance) const;
    /// Turns a bone, and all that hangs from it, about one of the model's axes.
    void turn(Pose& pose, int bone, vec3 degrees) const;
    Clip clip(std::string name, int frames, Motion motion, std::vector<ClipEvent> events = {}) const;
    Clip loop(std::string name, int frames, Motion motion) const;

    Build build;
    int hips, spine, ribs, chest, neck, head;

private:
    quat rotationOf(const Pose& pose, int bone) const;
    vec3 positionOf(const Pose& pose, int bone) const;
    void orient(Pose& pose, int bone, quat rotation) const;
    void reach(Pose& pose, const Limb& limb, vec3 target, vec3 front, float bend) const;
    void poseLeg(Pose& pose, int side, vec3 ankle, vec3 sole) const;
    void poseArm(Pose& pose, int side, vec3 offset, vec3 wrist, float aiming) const;

    Model m_skeleton;
    std::array<Limb, 2> m_arms, m_legs;
};

}  // namespace baker::cast
