/*
 * Builds models in memory with the baker, writes them out as GLB files and checks that the engine
 * loads, poses and draws them as the baker meant. The crane, with two moving bones, a skin and a
 * clip, serves for animation, for leaving out hidden faces and, with parts of its file altered,
 * for refusing damage. The baker's own maths gives the expected positions, so an error in the
 * loading or skinning shows as a difference between two separate calculations.
 */
#include "engine/render/model.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage_test.h"
#include "kit/model/gltf.h"

namespace engine {
namespace {

using Models = test::StageTest;

/// Lopsided on every axis, so that any mirroring shows.
baker::Model Crane() {
    baker::Model crane;
    const int mast = crane.addBone("Mast", {1, 0, 0});
    const int jib = crane.addBone("Jib", {1, 2, 0.5F}, mast);
    crane.addPoint("Hook", {2, 0, 0}, {10, 20, 30}, jib);
    baker::Mesh body({.name = "Materials/Lit"});
    body.bind({mast}).box({1, 1, 0}, {0.4F, 2, 0.4F});
    // This box is bound to both bones, so its vertices are blended between two moving matrices
    // instead of following one rigidly.
    body.bind({jib, mast, 0.25F}).box({2, 2, 0.5F}, {2, 0.2F, 0.2F});
    crane.addSkin("Body", body);
    // The rest pose is captured by value, because the clip keeps this function after the local
    // variables here are gone.
    const auto swing = [rest = crane.restPose(), mast, jib](float frame) {
        baker::Pose pose = rest;
        // The mast slides a tenth of a unit per frame, so it is 2 units along at frame 20.
        pose[mast].position.x += frame / 10;
        pose[jib].rotation = baker::Euler({frame, 3 * frame, 2 * frame});
        return pose;
    };
    crane.clips.push_back({"swing", 30, swing, true, {{"Creak", 15}}});
    return crane;
}

TEST_F(Models, AnAnimatedSkinStandsWhereTheBakerPosedIt) {
    const baker::Model crane = Crane();
    folder.Write("models/crane.glb", baker::EncodeGlb(crane));
    GameObject& object = Spawn(R"({"model": "models/crane", "components": {"Animation": {"_PlayOnEnable": true}}})");
    // Lands exactly on frame 20, the frame that the baker is asked for below.
    object.GetComponent<Animation>()->Advance(20 / baker::FRAME_RATE);

    const baker::Pose pose = crane.clips[0].poseAt(20);
    const Mat4 hook = crane.matrixOf(crane.find("Hook"), pose);
    const Transform* loadedHook = object.transform().Find("Mast/Jib/Hook");
    // Uses a point away from the hook's origin, so that a wrong rotation shows as well as a wrong
    // position.
    EXPECT_LT(Distance(loadedHook->TransformPoint({1, 2, 3}), baker::Apply(hook, {1, 2, 3})), 1e-3);

    const auto& skin = *object.GetComponentInChildren<SkinnedMeshRenderer>();
    std::vector<Vertex> vertices;
    skin.Skin(vertices);
    const std::vector<std::uint32_t> indices = skin._Mesh->data().Triangles();
    const baker::Mesh expected = crane.flatten(pose);
    ASSERT_EQ(indices.size(), 3 * expected.triangles.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Vec3 position = vertices[indices[i]].position;
        // Both sides list the triangles in the same order, three indices to each: index 7 is
        // corner 1 of triangle 2.
        EXPECT_LT(Distance(position, expected.triangles[i / 3].corners[i % 3].position), 1e-3) << i;
        // The bounds have to hold the bent vertices, not just those of the rest pose, or a moving
        // skin could be culled while in view.
        EXPECT_TRUE(skin.bounds().Contains(position)) << i;
    }

    EXPECT_EQ(skin.sharedMaterial(), Resources::Load<Material>("Materials/Lit"));
    EXPECT_EQ(skin._Mesh, Resources::Load<Mesh>("models/crane#Body"));
    const AnimationClip& clip = *Resources::Load<AnimationClip>("models/crane#swing");
    EXPECT_TRUE(clip.loops());
    EXPECT_FLOAT_EQ(clip.length(), 1);
    // The clip has 30 frames and lasts one second, so the event placed at frame 15 is due at 0.5.
    EXPECT_THAT(clip.events(), testing::ElementsAre(testing::FieldsAre(0.5F, "Creak")));
}

// A skin is bent on the processor, which leaves out the faces turned away before they are sent. The picture is the
// one that the same bent triangles give when the drawing culls them, mirrored or not, and through a flat camera too.
TEST_F(Models, ASkinSendsOnlyTheFacesThatTheCameraSees) {
    folder.Write("models/crane.glb", baker::EncodeGlb(Crane()));
    GameObject& object = Spawn(R"({"model": "models/crane", "position": [-1, -1.5, 7], "rotation": [20, 35, 0],
                                   "components": {"Animation": {"_PlayOnEnable": true}}})");
    object.GetComponent<Animation>()->Advance(20 / baker::FRAME_RATE);
    auto& skin = *object.GetComponentInChildren<SkinnedMeshRenderer>();
    const std::vector<std::uint32_t> indices = skin._Mesh->data().Triangles();
    const int all = static_cast<int>(indices.size() / 3);
    // The orthographic size matters only in the flat rounds; the others use perspective.
    Camera& camera = *Spawn(R"({"components": {"Camera": {"_OrthographicSize": 3}}})").GetComponent<Camera>();

    Mesh bent;
    auto& twin = GameObject::Create("Twin").AddComponent<MeshRenderer>();
    twin._Mesh = &bent;
    twin.setSharedMaterial(skin.sharedMaterial());
    for (const bool mirrored : {false, true}) {
        for (const bool flat : {false, true}) {
            const std::string where = fmt::format("mirrored {}, flat {}", mirrored, flat);
            const Vec3 mirror(mirrored ? -1 : 1, 1, 1);
            object.transform().setLocalScale(mirror);
            camera._Orthographic = flat;
            skin.setEnabled(true);
            twin.setEnabled(false);
            Draw();
            const std::vector<uint8_t> sent = Graphics::ReadPixels().pixels;
            // About half of the faces of closed boxes look away from a camera. The limits of a
            // quarter and three quarters leave room for the pose but catch a skin that sends
            // everything or next to nothing.
            EXPECT_GT(Graphics::stats().triangles, all / 4) << where;
            EXPECT_LT(Graphics::stats().triangles, all * 3 / 4) << where;

            // The same triangles, bent as drawn, and mirrored back so that the twin's own mirror undoes it.
            std::vector<Vertex> vertices;
            skin.Skin(vertices);
            // Assigning a whole new MeshData empties the arrays from the round before, so the loop
            // below starts at vertex 0 and the indices fit.
            MeshData& data = bent.Edit() = {.subMeshes = {indices}};
            for (const Vertex& vertex : vertices) {
                data.vertices.push_back(vertex.position * mirror);
                data.normals.push_back(vertex.normal * mirror);
                data.uv.push_back(vertex.uv);
                data.colors.push_back(vertex.color);
            }
            twin.transform().setLocalScale(mirror);
            skin.setEnabled(false);
            twin.setEnabled(true);
            Draw();
            const std::vector<uint8_t> culled = Graphics::ReadPixels().pixels;
            // The twin sends its whole mesh and leaves the culling to the drawing, which is what
            // makes it a fair reference.
            EXPECT_EQ(Graphics::stats().triangles, all) << where;
            EXPECT_TRUE(sent == culled) << where;
            // Two empty pictures would be equal too, so at least a twentieth of the bytes must
            // differ from the first one.
            EXPECT_LT(std::ranges::count(sent, sent[0]), static_cast<long>(sent.size()) * 19 / 20) << where;
        }
    }
}

TEST_F(Models, ASingleMeshLandsOnTheObjectAndDrawsWithItsEmbeddedPicture) {
    baker::Image picture(2, 2, 0x0000ff);
    // One red pixel in the corner of a blue picture shows both which way up it is and which way
    // round.
    picture.set(0, 0, 0xff0000);
    baker::Mesh sign({.name = "Sign", .texture = std::make_shared<baker::Image>(picture), .lit = false});
    sign.picture({0, 0, 2}, {2, 2}, baker::UvRect());
    folder.Write("models/sign.glb", baker::EncodeGlb(baker::Model("sign", sign)));

    GameObject& object = Spawn(R"({"model": "models/sign"})");
    // With a single mesh the renderer is on the spawned object itself, not on a child.
    EXPECT_TRUE(object.GetComponent<MeshRenderer>());
    Spawn(R"({"components": {"Camera": {}}})");
    Draw();
    // A point up and to the left of the middle, inside the red quarter of the sign. After the
    // mirroring below, red must be at the same distance to the right.
    EXPECT_THAT(PixelAt(160 - 52, 120 - 52), test::IsColor(255, 0, 0));

    object.transform().setLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(PixelAt(160 + 52, 120 - 52), test::IsColor(255, 0, 0)) << "mirroring must not turn faces away";
}

TEST_F(Models, ADamagedFileIsRefusedByName) {
    const std::string good = baker::EncodeGlb(Crane());
    const auto replaced = [&good](std::string_view from, std::string_view to) {
        // Works on a copy, so the good bytes serve again for the next case. If the encoder stops
        // writing the searched text, find gives npos and replace throws, so a case can't quietly
        // turn into an undamaged file.
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    // The replacements have the same length as what they replace (the two spaces stand in for
    // ",1"), so the sizes and offsets in the file still hold and the changed value is the one
    // thing wrong. The first two cases are an empty file and one cut in half.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),
        replaced(R"("skin":0)", R"("skin":7)"),
        replaced(R"("children":[1])", R"("children":[0])"),
        replaced(R"("joints":[0,1])", R"("joints":[0  ])"),
        replaced(R"("count":31)", R"("count":99)"),
    };
    int number = 0;
    for (const std::string& bytes : damaged) {
        // A new path for each case keeps an earlier load from answering for it, and the number
        // gives its place in the list, counted from 1.
        const std::string path = "models/damaged" + std::to_string(++number);
        folder.Write(path + ".glb", bytes);
        EXPECT_FALSE(Resources::Load<Model>(path)) << path;
        EXPECT_TRUE(game.log().TakeError(path + ".glb"));
    }
}

}  // namespace
}  // namespace engine
