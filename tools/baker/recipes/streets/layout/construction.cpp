/*
 * Assembles pieces of street from a scenery's dressing functions, and turns them into lit models.
 * BuildPiece and BuildCover fill a Site, EyesOn and EyesOnCover tell from where it can be seen,
 * and LightAndDivide takes both to bake, trim and cut it into blocks. BuildDoor lights its leaves
 * against a finished Site. Site placements nest and last as long as the variable that holds them,
 * so scopes matter throughout.
 */
#include "recipes/streets/layout/construction.h"

#include <algorithm>
#include <map>

#include "kit/model/keys.h"

namespace baker::streets {
namespace {

constexpr float COVER_LENGTH = 30;
constexpr float BLOCK_SIZE = 14;
constexpr float LAMP_FADE = 3;  // metres before a joint
constexpr int OPEN_FRAMES = 30;
constexpr int CLOSE_FRAMES = 14;
// The camera keeps over the lanes, rises in a jump and sinks into a pit; it swings round a corner within this much of
// the middle; and fog hides all beyond this far.
constexpr float EYE_HALF_WIDTH = CLEAR_HALF_WIDTH, EYE_LOW = 0, EYE_HIGH = 8, CORNER_SWING = 8, EYE_REACH = 90;

void DressStraight(Site& site, const Dressing& dressing, float length) {
    dressing.road(site, length);
    dressing.side(site, length);
    // From the far end, looking back, the other side lies where the first one did, so the same
    // function dresses both.
    const auto otherSide = site.at({0, 0, length}, {0, 180, 0});
    dressing.side(site, length);
}

/// In a scope whose +z points out through a side without an arm. The arms beside it decide how far it runs.
void DressClosedSide(Site& site, const Scenery& scenery, Ways ways) {
    const float road = scenery.roadHalfWidth;
    // The wall runs along the whole arm where there is one, and otherwise stops at the road's
    // edge. With both arms it is twice ARM_LENGTH long.
    const float left = ways.left ? ARM_LENGTH : road, right = ways.right ? ARM_LENGTH : road;
    // Keeps two metres about the building line free for the dead end, before the side is dressed
    // over it.
    site.reserve({{-road, road - 1}, {road, road + 1}});
    {
        // Starts at the right end and runs to the left. The inner braces undo this turn before the
        // edge is placed.
        const auto across = site.at({right, 0, 0}, {0, -90, 0});
        scenery.dressing.side(site, left + right);
    }
    const auto edge = site.at({0, 0, road});
    scenery.dressing.deadEnd(site, ways);
}

void DressJunction(Site& site, const Scenery& scenery, const Plan& plan) {
    const Dressing& dressing = scenery.dressing;
    dressing.crossing(site);
    for (const Side side : SIDES) {
        const auto outwards = site.at(vec3(0), {0, YawOf(side), 0});
        // Three quarter turns one way are one the other way, hence the neighbour on the left.
        const Ways ways{plan.has(Turned(side, 3)), plan.has(Turned(side, 1))};
        if (!plan.has(side)) {
            DressClosedSide(site, scenery, ways);
            // Each side looks after the corner to its right, so that none is built twice: an outer
            // one between two closed sides, an inner one between two arms. Where an arm meets a
            // closed side there is none.
            if (!ways.right) dressing.outerCorner(site);
            continue;
        }
        if (ways.right) dressing.innerCorner(site);
        const auto arm = site.at({0, 0, scenery.roadHalfWidth});
        // The crossing already covers the middle, so the arm's road begins at its edge.
        dressing.road(site, ARM_LENGTH - scenery.roadHalfWidth);
    }
}

/// A street's joints lie across z; a junction's across whichever axis they are far out on.
float DistanceToJoint(vec3 point, vec3 joint) {
    // A joint at the origin counts as a street's, because a tie goes to z.
    return std::abs(joint.x) > std::abs(joint.z) ? std::abs(point.x - joint.x) : std::abs(point.z - joint.z);
}

/// The opaque triangles, which alone take light and cast shade; or else the others.
Mesh Sifted(Mesh mesh, bool opaque) {
    std::erase_if(mesh.triangles, [&](const Triangle& triangle) {
        return (mesh.materials[triangle.material].blend == Material::Blend::Opaque) != opaque;
    });
    return mesh;
}

// Neighbouring pieces are baked apart and do not know each other's lamps. Towards a joint the
// lamplight therefore fades out, so that both sides meet in the light they have without lamps.
Mesh Lit(const Site& site, const Lighting& lighting, const std::vector<vec3>& joints) {
    Mesh lit = Sifted(site, true), unlamped = lit;
    unlamped.lamps.clear();
    BakeLight(lit, lighting);
    BakeLight(unlamped, lighting);
    // Pairs the two bakes by index, which holds as long as baking keeps the triangles in order.
    for (size_t i = 0; i < lit.triangles.size(); ++i) {
        for (size_t corner = 0; corner < 3; ++corner) {
            Vertex& vertex = lit.triangles[i].corners[corner];
            // Full lamplight from LAMP_FADE onwards, half at 1.5 metres, none on the joint itself.
            // The nearest joint decides.
            float share = 1;
            for (const vec3& joint : joints)
                share = std::min(share, DistanceToJoint(vertex.position, joint) / LAMP_FADE);
            vertex.paint.color = Mix(unlamped.triangles[i].corners[corner].paint.color, vertex.paint.color, share);
        }
    }
    return lit.add(Sifted(site, false));
}

Bounds Corridor(float halfWidth, float from, float to) {
    return {{-halfWidth, EYE_LOW, from}, {halfWidth, EYE_HIGH, to}};
}

// Swaps x and z, which turns a corridor along the street into one across it.
Bounds Across(const Bounds& corridor) {
    return {{corridor.low.z, corridor.low.y, corridor.low.x}, {corridor.high.z, corridor.high.y, corridor.high.x}};
}

// Reads the rest pose at once, so all leaves must be in the door already. Travels are matched to
// nodes by index and need one entry for each.
Clip Sliding(std::string name, int frames, const Model& door, std::vector<vec3> travels, Keys<float> openness) {
    return {std::move(name), frames, [rest = door.restPose(), travels, openness](float frame) {
                Pose pose = rest;
                for (size_t leaf = 0; leaf < pose.size(); ++leaf)
                    pose[leaf].position += travels[leaf] * openness(frame);
                return pose;
            }};
}

}  // namespace

Site BuildPiece(const Scenery& scenery, const Piece& piece, const Plan& plan) {
    Site site(plan.seed, plan.holes);
    // What is special comes first, so that it can reserve its ground.
    if (piece.dress) piece.dress(site);
    if (piece.kind == Piece::Kind::Finish) {
        const auto doorway = site.at({0, 0, piece.length});
        scenery.dressing.safeHouse(site);
    }
    if (plan.isStraight) {
        DressStraight(site, scenery.dressing, piece.length);
    } else {
        DressJunction(site, scenery, plan);
    }
    // The place takes the footprint's centre in x but the hazard's own z, and lasts for one
    // obstacle.
    for (const Hazard& hazard : piece.hazards) {
        const auto place = site.at({FootprintOf(hazard).center().x, 0, hazard.z});
        hazard.obstacle.draw(site, SizeOf(hazard));
    }
    return site;
}

Site BuildCover(const Scenery& scenery) {
    Site site(1, {});
    // Set before dressing, so that the dressing functions can see it.
    site.distant = true;
    DressStraight(site, scenery.dressing, COVER_LENGTH);
    return site;
}

std::vector<Bounds> EyesOn(const Piece& piece, const Plan& plan) {
    if (plan.isStraight) return {Corridor(EYE_HALF_WIDTH, -EYE_REACH, piece.length + EYE_REACH)};
    const Bounds along = Corridor(EYE_HALF_WIDTH, -EYE_REACH, EYE_REACH);
    // A junction is seen along both axes, and from the wider square in its middle where the camera
    // swings round.
    return {along, Across(along), Corridor(CORNER_SWING, -CORNER_SWING, CORNER_SWING)};
}

std::vector<Bounds> EyesOnCover() {
    const Bounds along = Corridor(EYE_HALF_WIDTH, -EYE_REACH, EYE_REACH);
    // Takes the cover to start at the end of a junction's arm, whose middle is then at
    // -ARM_LENGTH. The camera swings up to CORNER_SWING past that, and may come from far to either
    // side.
    return {along, Corridor(EYE_REACH, -EYE_REACH, -ARM_LENGTH + CORNER_SWING)};
}

Model LightAndDivide(const Site& site, const Lighting& lighting, const std::vector<vec3>& joints,
                     const std::vector<Bounds>& eyes) {
    Mesh lit = Lit(site, lighting, joints);
    // Trimmed after lighting, so that unseen triangles still cast their shade. No eyes at all
    // means that everything is kept.
    if (!eyes.empty()) lit.dropUnseenFrom(eyes);
    std::map<std::pair<int, int>, Mesh> blocks;
    for (const Triangle& triangle : lit.triangles) {
        const auto& [a, b, c] = triangle.corners;
        // The triangle's middle picks the block, and no triangle is cut: a middle at x = 20, z = 6
        // gives 1.43 and 0.43, so cell 1, 0. The height plays no part.
        const glm::ivec3 cell =
            glm::round((a.position + b.position + c.position) / 3.0f / vec3(BLOCK_SIZE, 1, BLOCK_SIZE));
        Mesh& block = blocks[{cell.x, cell.z}];
        // Triangles refer to materials by index, so each block needs the whole list in the same
        // order.
        if (block.triangles.empty()) block.materials = lit.materials;
        block.triangles.push_back(triangle);
    }

    Model model;
    for (auto& [cell, block] : blocks) model.addMesh(fmt::format("Block{}", model.nodes.size()), std::move(block));
    return model;
}

Model BuildDoor(const Scenery& scenery, const Site& site, vec3 position) {
    constexpr float SET_BACK = 0.4f;  // into the wall, where the open leaf is out of sight
    Mesh leaf(SCENERY);
    scenery.door.leaf(leaf);
    // Shifted so that the door's position becomes the origin, where the leaves are modelled. The
    // walls then shade the leaves without becoming part of the door.
    const Mesh surroundings = Mesh().add(Sifted(site, true), -position);

    Model door;
    std::vector<vec3> travels;
    const auto addLeaf = [&](float side, vec3 travel) {
        // A side of -1 mirrors the leaf for the other half. It is lit in its closed place and
        // keeps that light while it moves.
        Mesh lit = Mesh(SCENERY).add(leaf, {0, 0, SET_BACK}, vec3(0), {side, 1, 1});
        BakeLight(lit, scenery.lighting, surroundings);
        door.addMesh(fmt::format("Leaf{}", travels.size()), std::move(lit));
        travels.push_back(travel);
    };
    // A lifted leaf stops 0.2 short of its full height, and sliding ones 0.1 short of half the
    // door's width.
    if (scenery.door.motion == Door::Motion::Lift) {
        addLeaf(1, {0, DOOR_SIZE.y - 0.2f, 0});
    } else {
        for (const float side : {1, -1}) addLeaf(side, {side * (DOOR_SIZE.x / 2 - 0.1f), 0, 0});
    }
    // Made last, since Sliding needs the finished leaves. Closing takes 9 frames, springs back by
    // a twentieth at frame 11 and rests at 14.
    door.clips = {Sliding("open", OPEN_FRAMES, door, travels, {{0, 0}, {OPEN_FRAMES, 1}}),
                  Sliding("close", CLOSE_FRAMES, door, travels, {{0, 1}, {9, 0}, {11, 0.05f}, {CLOSE_FRAMES, 0}})};
    return door;
}

}  // namespace baker::streets
