/*
 * Builds a tree of nodes and turns it, for a given pose, into one mesh in the model's space. The
 * add methods append to `nodes` and return the new index, which later calls take as a parent. A
 * node's matrix comes from walking up its parents, and flattening, skinning and bone placement all
 * rest on that walk.
 */
#include "kit/model/model.h"

#include <algorithm>

namespace baker {

int Model::addPoint(std::string name, vec3 position, vec3 degrees, int parent) {
    return addMesh(std::move(name), Mesh(), position, degrees, parent);
}

int Model::addMesh(std::string name, Mesh mesh, vec3 position, vec3 degrees, int parent) {
    nodes.push_back({std::move(name), parent, {position, Euler(degrees)}, std::move(mesh)});
    return int(nodes.size()) - 1;
}

int Model::addBone(std::string name, vec3 position, int parent) {
    // Brings the model-space position into the parent's space: under a parent resting at (0, 1,
    // 0), a bone at (0, 3, 0) is stored as (0, 2, 0).
    const vec3 local = Apply(glm::inverse(matrixOf(parent, restPose())), position);
    const int bone = addPoint(std::move(name), local, vec3(0), parent);
    nodes[bone].isBone = true;
    return bone;
}

int Model::addSkin(std::string name, Mesh mesh) {
    const int skin = addMesh(std::move(name), std::move(mesh));
    nodes[skin].isSkinned = true;
    return skin;
}

int Model::find(const std::string& name) const {
    const auto node = std::ranges::find(nodes, name, &Node::name);
    if (node == nodes.end()) Fail("the model has no node {}", name);
    return int(node - nodes.begin());
}

Pose Model::restPose() const {
    Pose pose;
    for (const Node& node : nodes) pose.push_back(node.rest);
    return pose;
}

mat4 Model::matrixOf(int node, const Pose& pose) const {
    if (node == NO_PARENT) return mat4(1);
    // A pose may be shorter than `nodes`; a node past its end keeps its rest transform.
    const Transform& local = node < int(pose.size()) ? pose[node] : nodes[node].rest;
    return matrixOf(nodes[node].parent, pose) * local.matrix();
}

Mesh Model::flatten(const Pose& pose) const {
    Mesh whole;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const Mesh::Scope place = whole.at(matrixOf(i, pose));
        whole.add(nodes[i].isSkinned ? skinned(nodes[i].mesh, pose) : nodes[i].mesh);
    }
    return whole;
}

Mesh Model::skinned(Mesh mesh, const Pose& pose) const {
    const Pose rest = restPose();
    std::vector<mat4> moves;
    // Undoes the rest placement, then applies the posed one, so a bone that has not moved gives
    // the identity and leaves its vertices alone.
    for (int i = 0; i < int(nodes.size()); ++i) moves.push_back(matrixOf(i, pose) * glm::inverse(matrixOf(i, rest)));
    for (Triangle& triangle : mesh.triangles) {
        for (Vertex& corner : triangle.corners) {
            const auto& [bone, other, share] = corner.binding;
            // A share of 0.25 takes three quarters of `bone` and one quarter of `other`.
            const mat4 move = moves.at(bone) * (1 - share) + moves.at(other) * share;
            corner.position = Apply(move, corner.position);
            corner.normal = Normalized(glm::mat3(move) * corner.normal);
        }
    }
    return mesh;
}

}  // namespace baker
