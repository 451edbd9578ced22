#pragma once

#include "kit/model/mesh.h"

namespace baker {

/// The local transform of every node of a model, by node number.
using Pose = std::vector<Transform>;

inline constexpr float FRAME_RATE = 30;

struct ClipEvent {
    std::string name;
    int frame = 0;
};

/// A pose for each frame from 0 to `frames`, both included. A loop ends in the pose it starts with.
struct Clip {
    std::string name;
    int frames = 1;
    std::function<Pose(float frame)> poseAt;
    bool loop = false;
    std::vector<ClipEvent> events;
};

/// A tree of named nodes (bones, meshes and empty points) and its clips. Nodes are known by number, parents first.
class Model {
public:
    static constexpr int NO_PARENT = -1;

    struct Node {
        std::string name;
        int parent = NO_PARENT;
        Transform rest;
        Mesh mesh;
        bool isBone = false;
        bool isSkinned = false;
    };

    Model() = default;
    /// Of one node with a mesh.
    Model(std::string name, Mesh mesh) { addMesh(std::move(name), std::move(mesh)); }

    /// An empty node; its place is relative to its parent.
    int addPoint(std::string name, vec3 position, vec3 degrees = vec3(0), int parent = NO_PARENT);
    int addMesh(std::string name, Mesh mesh, vec3 position = vec3(0), vec3 degrees = vec3(0), int parent = NO_PARENT);
    /// A bone at rest is not turned, and its `position` is in the model's space, like the mesh built around it.
    int addBone(std::string name, vec3 position, int parent = NO_PARENT);
    /// A mesh built in the model's space and bound to its bones.
    int addSkin(std::string name, Mesh mesh);

    int find(const std::string& name) const;
    Pose restPose() const;
    /// From a node's space to the model's.
    mat4 matrixOf(int node, const Pose& pose) const;
    /// All the meshes as one, in the model's space.
    Mesh flatten(const Pose& pose) const;
    Mesh flatten() const { return flatten(restPose()); }

    std::vector<Node> nodes;
    std::vector<Clip> clips;

private:
    Mesh skinned(Mesh mesh, const Pose& pose) const;
};

}  // namespace baker
