#pragma once

#include "recipes/cast/figure/palette.h"
#include "recipes/cast/figure/rig.h"

// The parts that all figures are made of. Each is added in the model's space and bound to its bones.
namespace baker::cast {

/// Depth of the flat front of the face, where features are patched on.
inline constexpr float FACE_Z = 0.2f;

/// The cut of a torso and of a head.
inline const Outline BODY_OUTLINE = Square(0.2f), HEAD_OUTLINE = Square(0.16f);

/// What covers a limb from the top down: the upper half, the lower half, and the last bit before hand or foot.
struct Sleeve {
    Paint upper;
    Paint lower = upper;
    Paint cuff = lower;
    float girth = 1;
};

/// These build the right limb; call them inside `Mesh::mirrored`, which gives the side.
void AddArm(Mesh& mesh, const Rig& rig, int side, const Sleeve& sleeve);
void AddFist(Mesh& mesh, const Rig& rig, int side);
void AddClaw(Mesh& mesh, const Rig& rig, int side);
void AddLeg(Mesh& mesh, const Rig& rig, int side, const Sleeve& sleeve);
void AddShoe(Mesh& mesh, const Rig& rig, int side, const Outline& cut, Paint upper = SHOES, Paint sole = SOLES);

/// Skull and ears, with the origin at the head's joint.
void AddSkull(Mesh& mesh);
/// Hair over the crown and down the back to height `nape`, with the origin at the head's joint.
void AddHair(Mesh& mesh, float nape);

}  // namespace baker::cast
