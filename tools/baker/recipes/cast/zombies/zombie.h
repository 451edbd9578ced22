#pragma once

#include "recipes/cast/figure/anatomy.h"
#include "recipes/cast/gear/gear.h"

namespace baker::cast {

/// One kind of zombie. All share a skeleton, so they share their clips: one set for the ordinary, one for the fat.
struct Zombie {
    std::string id;
    bool isFat = false;
    Palette palette;
    Sleeve arms, legs;
    std::function<void(Mesh&, const Rig&)> dress;  // what sets its body apart, in the model's space
    std::function<void(Mesh&)> groom;              // and its head, from the head's joint
    Mesh hat;                                      // from the head's joint
};

/// Fat zombies are built at ordinary height and then enlarged by this.
inline constexpr float FAT_SCALE = 1.18f;
/// The front and back of the torso, where clothes are patched on.
inline constexpr float RIBS_Z = 0.143f, BELLY_Z = 0.463f, FAT_BACK_Z = -0.263f;

std::vector<Zombie> Zombies();
Material ZombieMaterial(const Zombie& zombie);
Rig AddZombieRig(Model& model, bool isFat);
/// Scales a fat zombie's bones, meshes and clips up to its size.
Model Enlarged(Model model);

Model ZombieModel(const Zombie& zombie, bool withHead);
/// The bare skeleton with every clip.
Model ZombieMoves(bool isFat);
/// What a head or a body bursts into, in the colours of whichever zombie's material it is given.
std::vector<Item> ZombiePieces();

}  // namespace baker::cast
