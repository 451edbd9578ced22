/*
 * Checks meshes by measurable results: the volume they enclose, the faces that remain, the light
 * on their corners, the pixels they render to and the glTF file they become. Shapes are built with
 * chained Mesh calls, and expected values follow from their dimensions. The glTF test encodes a
 * small skinned model, parses it with tinygltf and compares the raw buffers with the input, x
 * being mirrored on the way.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>

#include "kit/model/camera.h"
#include "kit/model/gltf.h"
#include "kit/model/light.h"

namespace baker {
namespace {

/// Positive only for a closed shape whose faces all point outwards. The offset exposes a missing face.
float Volume(const Mesh& mesh) {
    const vec3 offset = {3, 5, 7};
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto& [a, b, c] = triangle.corners;
        // Adds the signed volume of the tetrahedron between the origin and the triangle. In a
        // closed mesh the offset cancels out; with a face missing it does not. A missing unit
        // square at x = 0 would go unnoticed without the offset, but with it changes the sum by 3
        // * 1 / 3 = 1.
        volume += glm::dot(a.position + offset, glm::cross(b.position - a.position, c.position - a.position)) / 6;
    }
    return volume;
}

// Copies an accessor's values out of the binary buffer. The accessor must fill its buffer view
// exactly, without stride or padding, and T must match the stored element type.
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int accessor) {
    const tinygltf::BufferView& view = file.bufferViews.at(file.accessors.at(accessor).bufferView);
    std::vector<T> values(file.accessors[accessor].count);
    EXPECT_EQ(view.byteLength, values.size() * sizeof(T));
    std::memcpy(static_cast<void*>(values.data()), &file.buffers[0].data.at(view.byteOffset), view.byteLength);
    return values;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    const Outline letterL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes can be worked out by hand. The beam is 5 long (3 and 4 at a right angle) with a
    // 1 by 2 section, giving 10. Four-sided round shapes have a square section with diagonal 2, so
    // area 2: the cone holds 2 * 3 / 3 = 2, the tube 2 * 3 = 6. Mirroring reverses the winding,
    // which add has to undo for the volume to stay positive.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Mesh().box({1, 2, 3}, {1, 2, 3}), 6},
        {"cut box", Mesh().detail(0.5f).box({1, 2, 3}, {1, 2, 3}), 6},
        {"mirrored box", Mesh().add(Mesh().box({1, 2, 3}, {1, 2, 3}), vec3(0), {10, 20, 30}, {-1, 1, 1}), 6},
        {"bevel", Mesh().bevelBox(vec3(0), vec3(2), 0.1f), 7.885f},
        {"beam", Mesh().beam({0, 0, 0}, {0, 3, 4}, {1, 2}), 10},
        {"cone", Mesh().cone({0, 0, 0}, {0, 3, 0}, 1, 0, 4), 2},
        {"tube", Mesh().tube({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1, 4), 6},
        {"sphere", Mesh().sphere(vec3(1), vec3(1), 4, 2), 4 / 3.0f},
        {"concave extrusion", Mesh().extrude(letterL, 0, 2), 6},
        {"loft up", Mesh().loft(Square(), {{{0, 0, 0}, {1, 2}}, {{1, 3, 0}, {1, 2}}}), 6},
        {"loft down", Mesh().loft(Square(), {{{0, 3, 0}, {1, 2}}, {{1, 0, 0}, {1, 2}}}), 6},
    };
    for (const auto& shape : cases) EXPECT_NEAR(Volume(shape.mesh), shape.volume, 0.01f) << shape.name;
}

TEST(Shapes, LeaveOutTheFacesNamedOrNeverSeen) {
    const std::pair<Faces, vec3> faces[] = {{LEFT, {-1, 0, 0}}, {RIGHT, {1, 0, 0}}, {BOTTOM, {0, -1, 0}},
                                            {TOP, {0, 1, 0}},   {BACK, {0, 0, -1}}, {FRONT, {0, 0, 1}}};
    for (const auto& [face, normal] : faces) {
        const Mesh open = Mesh().box(vec3(0), vec3(1), face);
        // A box has twelve triangles, two for each face.
        EXPECT_EQ(open.triangles.size(), 10u);
        for (const Triangle& triangle : open.triangles) EXPECT_NE(triangle.corners[0].normal, normal);
    }
    // The box spans x 3 to 7, y 0 to 4 and z -2 to 2, while the eyes stay within x -1 to 1, y 1 to
    // 3 and z -20 to 20. They can see its left, front and back, which makes six triangles; right,
    // top and bottom face away from every eye.
    EXPECT_EQ(Mesh().box({5, 2, 0}, vec3(4)).dropUnseenFrom({{-1, 1, -20}, {1, 3, 20}}).triangles.size(), 6u);
}

TEST(Light, DarkensCornersAndPoolsUnderLamps) {
    Mesh yard;
    yard.paint(0x808080).detail(1).floor(vec3(0), {20, 20}).lamp({6, 2, 6}, 0xff0000, 4);
    // The block casts shade without being part of the yard. Its face at x = -6.05 stands just
    // behind the floor corners at x = -6, which detail(1) creates by dividing the floor into unit
    // steps; colorAt relies on those corners too.
    BakeLight(yard, {}, Mesh().block({-10, 0, -10}, {-6.05f, 5, 10}));
    const auto colorAt = [&](vec3 place) {
        for (const Triangle& triangle : yard.triangles) {
            if (glm::distance(triangle.corners[0].position, place) < 0.01f) return triangle.corners[0].paint.color;
        }
        return TRANSPARENT;
    };
    // Open ground keeps its paint, 0x80 / 255 = 0.5. Beside the block it is darker, and below the
    // red lamp its red rises above the paint.
    EXPECT_NEAR(colorAt({0, 0, 0}).g, 0.5f, 0.01f);
    EXPECT_NEAR(colorAt({-6, 0, 0}).g, 0.36f, 0.04f);
    EXPECT_GT(colorAt({6, 0, 6}).r, 0.7f);
}

TEST(Render, ShowsPlusXOnTheRightAndTheNearerFace) {
    Mesh mesh({.lit = false});
    // The red panel covers x 0 to 1 and y 1 to 2 at z = 0, in front of the blue one at z = 1. Blue
    // is added last, so red shows only if depth, not drawing order, decides.
    mesh.paint(0xff0000).panel({0.5f, 1.5f, 0}, {1, 1}).paint(0x0000ff).panel({0, 1, 1}, {9, 9});
    const Image picture = Render(mesh, {.width = 16, .height = 16});
    EXPECT_EQ(picture.at(12, 4), Color(0xff0000));
    EXPECT_EQ(picture.at(4, 4), Color(0x0000ff));
    EXPECT_EQ(picture.at(12, 12), Color(0x0000ff));
}

TEST(Gltf, ASkinnedClipReadsBackMirroredIntoRightHandedSpace) {
    Model model;
    const int root = model.addBone("root", {0, 1, 0});
    model.addPoint("point", {1, 2, 3}, vec3(0), root);
    const int arm = model.addBone("arm", {1, 1, 0}, root);
    const Material skin = {"Materials/Skin", std::make_shared<Image>(4, 4, 0xff8000)};
    model.addSkin("body", Mesh(skin).bind({root, arm, 0.75f}).box({2, 1, 0}, vec3(1)));
    // Holds the model by reference, so the clip is usable only while this model exists.
    const auto swing = [&](float frame) {
        Pose pose = model.restPose();
        pose[arm].rotation = Euler({0, 6 * frame, 0});
        return pose;
    };
    model.clips.push_back({"swing", 15, swing, false, {{"Hit", 12}}});

    const std::string glb = EncodeGlb(model);
    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()), unsigned(glb.size())))
        << error;
    EXPECT_EQ(error + warning, "");
    EXPECT_THAT(file.nodes[1].translation, testing::ElementsAre(-1, 2, 3));
    EXPECT_THAT(file.skins.at(0).joints, testing::ElementsAre(root, arm));
    // The arm's place (1, 1, 0) is mirrored to (-1, 1, 0), and the inverse bind matrix moves it
    // back to the origin.
    EXPECT_EQ(vec3(Read<mat4>(file, file.skins[0].inverseBindMatrices)[1][3]), vec3(1, -1, 0));
    EXPECT_EQ(file.images.at(0).image.at(1), 0x80);

    const tinygltf::Primitive& body = file.meshes.at(0).primitives.at(0);
    EXPECT_EQ(file.materials.at(body.material).name, "Materials/Skin");
    EXPECT_THAT(file.accessors[body.attributes.at("POSITION")].minValues, testing::ElementsAre(-2.5, 0.5, -0.5));
    EXPECT_EQ(Read<glm::vec4>(file, body.attributes.at("WEIGHTS_0"))[0], glm::vec4(0.75, 0.25, 0, 0));
    // The four joint bytes read as one little-endian number: 1, 0, 0, 0. They are positions in the
    // skin's joint list, not node numbers, so the arm is 1 although its node is 2. The heavier
    // bone comes first, matching the weights 0.75 and 0.25.
    EXPECT_EQ(Read<uint32_t>(file, body.attributes.at("JOINTS_0"))[0], 1u);
    const auto positions = Read<vec3>(file, body.attributes.at("POSITION"));
    const auto normals = Read<vec3>(file, body.attributes.at("NORMAL"));
    const auto indices = Read<uint16_t>(file, body.indices);
    // Four corners for each of six faces: corners are not shared between faces because their
    // normals differ.
    EXPECT_EQ(positions.size(), 24u);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const vec3 a = positions.at(indices[i]), b = positions.at(indices[i + 1]), c = positions.at(indices[i + 2]);
        // Half a unit square gives a cross product of length 1, so it can equal the normal
        // exactly. Mirroring alone would turn the triangles inside out; this fails unless their
        // corner order is reversed as well.
        EXPECT_EQ(glm::cross(b - a, c - a), normals[indices[i]]);
        EXPECT_GT(glm::dot(normals[indices[i]], a - vec3(-2, 1, 0)), 0);
    }

    const tinygltf::Animation& clip = file.animations.at(0);
    // The root does not move, so only the arm's rotation gets a channel.
    ASSERT_EQ(clip.channels.size(), 1u);
    EXPECT_EQ(Read<float>(file, clip.samplers[0].input).back(), 0.5f);
    // At frame 15 the arm has turned 6 * 15 = 90 degrees, whose quaternion has y = sin 45;
    // mirroring x changes its sign. Frame 15 falls at 0.5 seconds, so the event at frame 12 falls
    // at 0.4.
    EXPECT_NEAR(Read<glm::vec4>(file, clip.samplers[0].output).back().y, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(clip.extras.Get("events").Get(0).Get("time").GetNumberAsDouble(), 0.4, 1e-6);
}

}  // namespace
}  // namespace baker
