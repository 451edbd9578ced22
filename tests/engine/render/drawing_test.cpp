/*
 * Draws small scenes into a 320 by 240 picture and checks the colours of single pixels, along with
 * the counts of triangles and draw calls. Scenes are spawned from JSON text or built by the
 * helpers of the fixture, then drawn, and the pixels are read back afterwards. Many tests draw,
 * change one thing and draw again, so the second picture shows the effect of that change alone.
 * The later tests also cover hooks at the end of a frame, sprite atlases and the errors logged for
 * bad assets.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage_test.h"

namespace engine {
namespace {

using test::IsColor;

/// Red and green above, blue and nothing below.
const Image QUARTERS{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0}};

// Adds to the stage the cameras, cards and screen quad that the tests share. Colours are mostly
// read at the middle, so cards are by default large enough to cover it.
class Drawing : public test::StageTest {
protected:
    Camera& AddCamera(const std::string& fields = "{}") {
        return *Spawn(R"({"components": {"Camera": )" + fields + "}}").GetComponent<Camera>();
    }

    /// A square that faces a camera at the origin.
    SpriteRenderer& AddCard(const char* material, const char* color, Vec3 position, float size = 100) {
        // Doubled braces come out as single ones in the JSON; the single pairs take the material,
        // colour and size in that order.
        GameObject& card = Spawn(fmt::format(
            R"({{"components": {{"SpriteRenderer": {{"_Materials": "Materials/{}", "_Facing": "Back",
                                                     "_Color": "{}", "_Size": {}}}}}}})",
            material, color, size));
        card.transform().setPosition(position);
        return *card.GetComponent<SpriteRenderer>();
    }

    /// A quad over the whole picture of a camera whose units are pixels, as the interface makes them.
    MeshRenderer& AddScreenQuad(Material& material) {
        // An orthographic size of 120 is half the picture's height, so one unit is one pixel and
        // these corners are the picture's corners. The v coordinate is 1 at the top edge, which
        // keeps the texture upright.
        m_quad.Edit() = {.vertices = {{-160, 120, 0.5F}, {160, 120, 0.5F}, {160, -120, 0.5F}, {-160, -120, 0.5F}},
                         .uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                         .subMeshes = {{0, 1, 2, 0, 2, 3}}};
        AddCamera(R"({"_Orthographic": true, "_OrthographicSize": 120, "_Clear": "Nothing"})");
        auto& renderer = GameObject::Create("Quad").AddComponent<MeshRenderer>();
        renderer._Mesh = &m_quad;
        renderer.setSharedMaterial(&material);
        return renderer;
    }

    static std::vector<int> Middle() { return PixelAt(160, 120); }

private:
    // The renderer keeps a pointer to this mesh, so it lives as long as the fixture. A second call
    // to AddScreenQuad in one test would rewrite the first quad.
    Mesh m_quad;
};

TEST_F(Drawing, EveryShaderCompilesAndEveryMaterialLoads) {
    Draw();
    for (const std::string& path : Resources::List("shaders", ".glsl")) {
        if (path == "shaders/common") continue;
        // Drops the folder, so that "shaders/gui" is looked up as "gui".
        const Shader* shader = Shader::Find(path.substr(path.find('/') + 1));
        // Textured and cutout are separate variants of a program, so the four combinations are
        // compiled one by one.
        for (const bool textured : {false, true}) {
            for (const bool cutout : {false, true}) EXPECT_TRUE(shader->Program(textured, cutout)) << path;
        }
    }
    for (const std::string& path : Resources::List("Materials", ".json")) {
        EXPECT_TRUE(Resources::Load<Material>(path)) << path;
    }
}

TEST_F(Drawing, CamerasDrawByDepthWithTheirMasksAndClearModes) {
    // Created first but drawn last because of its depth of 10. It clears the depth and leaves the
    // colours, so its card at distance 9 covers the red one at 2.
    Camera& overlay = AddCamera(R"({"_Depth": 10, "_CullingMask": ["gui0"], "_Clear": "Depth"})");
    AddCamera(R"({"_CullingMask": ["Default"], "_Clear": "Color", "_BackgroundColor": "#0000ff"})");
    AddCard("Unlit", "#ff0000", {0, 0, 2}, 1);
    AddCard("Unlit", "#00ff00", {0, 0, 9}, 1).gameObject().setLayer(LayerNumber("gui0"));
    Draw();
    EXPECT_THAT(Middle(), IsColor(0, 255, 0));
    // The green card is 2/9 as wide in the picture as the nearer red one, so 30 pixels left of the
    // middle only red is left.
    EXPECT_THAT(PixelAt(130, 120), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(5, 5), IsColor(0, 0, 255));

    overlay._Clear = Camera::Clear::Nothing;
    Draw();
    EXPECT_THAT(Middle(), IsColor(255, 0, 0)) << "the nearer card's depth still stands";
}

TEST_F(Drawing, ScreenAndWorldPointsAgreeWithThePicture) {
    Camera& camera = AddCamera();
    camera.transform().SetPose({1, 2, -3}, Euler(10, 15, 0));
    const Vec3 point(4, 2.5F, 3);
    AddCard("Unlit", "#ffffff", point, 0.3F);
    for (const bool orthographic : {false, true}) {
        camera._Orthographic = orthographic;
        Draw();
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // Screen points count y up from the bottom while pixel rows count down from the top, so a
        // y of 0.5 is in row 239.
        EXPECT_THAT(PixelAt(FloorToInt(screen.x), 239 - FloorToInt(screen.y)), IsColor(255, 255, 255));
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-3);
        // Going along the ray by the measured distance reaches the point only if the ray's
        // direction has unit length.
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3);
    }
}

TEST_F(Drawing, AnInterfaceQuadIsUprightBlendedAndSurvivesUnloadingAndRewriting) {
    folder.Write("textures/quarters.png", QUARTERS.EncodePng());
    Texture& texture = *Resources::Load<Texture>("textures/quarters");
    EXPECT_EQ(texture.width(), 2);
    Material material(*Shader::Find("Hollowmire/gui"));
    material.setMainTexture(&texture);
    material.SetFloat("_Alpha", 0.5F);
    MeshRenderer& quad = AddScreenQuad(material);

    for (int round = 0; round < 2; ++round) {
        // The width is known above, yet the pixels aren't loaded until something draws with them.
        // Unload at the end of the round puts the texture back in that state, so the second round
        // proves that it reloads.
        EXPECT_FALSE(texture.loaded());
        Draw();
        // Full red at an alpha of 0.5 over black gives 128.
        EXPECT_THAT(PixelAt(10, 10), IsColor(128, 0, 0));
        EXPECT_THAT(PixelAt(310, 10), IsColor(0, 128, 0));
        EXPECT_THAT(PixelAt(10, 230), IsColor(0, 0, 128));
        // Halfway between the opaque blue pixel and the transparent white one, filtering leaves
        // half of the blue, and the material's alpha halves it again: 255 / 4 is about 64. White
        // in the result would mean that colours were averaged without regard to their alpha.
        EXPECT_THAT(PixelAt(160, 230), IsColor(0, 0, 64)) << "an invisible pixel's colour must not bleed";
        texture.Unload();
    }

    // Moves the quad half a picture to the right through the same mesh, so the renderer has to
    // send the changed vertices. What was at pixel 10 is now at 170, and the left half is empty.
    for (Vec3& vertex : quad._Mesh->Edit().vertices) vertex.x += 160;
    Draw();
    EXPECT_THAT(PixelAt(10, 10), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(170, 10), IsColor(128, 0, 0));
}

TEST_F(Drawing, TheFadingShaderShowsOnlyItsBand) {
    Material material(*Shader::Find("Hollowmire/gui_fade"));
    // Each edge is a start as a share of the height and a slope over 40 rows. The level climbs
    // from row 40 to 80 and falls from 140 to 180, so row 60 is 20/40 of the way up, close to 128.
    material.SetVector("_FadeEdges", {(80 - 40) / 240.0F, 240 / 40.0F, 140 / 240.0F, 240 / 40.0F});
    AddScreenQuad(material);
    Draw();
    for (const auto& [y, level] : {std::pair(35, 0), {60, 129}, {85, 255}, {135, 255}, {160, 126}, {185, 0}}) {
        EXPECT_THAT(PixelAt(160, y), IsColor(level, level, level)) << y;
    }
}

TEST_F(Drawing, BlendedThingsGoByQueueThenFarToNearThenAge) {
    AddCamera();
    SpriteRenderer& older = AddCard("Alpha", "#ff0000", {0, 0, 5});
    AddCard("Alpha", "#00ff00", {0, 0, 5});
    SpriteRenderer& farther = AddCard("Alpha", "#0000ff", {0, 0, 6});
    // Age must not be counted from the last time a card was enabled: if it were, the red card
    // would now be the youngest and would cover the green one.
    older.setEnabled(false);
    older.setEnabled(true);
    Draw();
    EXPECT_THAT(Middle(), IsColor(0, 255, 0));
    // Three cards of two triangles with the same material go out together in one call, even though
    // they had to be sorted.
    EXPECT_EQ(Graphics::stats().drawCalls, 1);
    EXPECT_EQ(Graphics::stats().triangles, 6);

    // This changes a copy that belongs to the one card, which then draws last although it is
    // farthest. The shared material must keep its queue of 3000, as checked below.
    farther.OwnMaterial()->setRenderQueue(3001);
    Draw();
    EXPECT_THAT(Middle(), IsColor(0, 0, 255));
    EXPECT_EQ(older.sharedMaterial()->renderQueue(), 3000);
}

TEST_F(Drawing, FogTintsAndCullsAllButTheSky) {
    AddCamera();
    Spawn(R"({"components": {"Environment": {"_FogColor": "#0000ff", "_FogStart": 10, "_FogEnd": 30}}})");
    // Halfway between the fog's start at 10 and its end at 30, so the red is mixed evenly with the
    // blue.
    AddCard("Unlit", "#ff0000", {0, 0, 20}, 2);
    // This card is past the fog's end, the next one is off to the side and the last is behind the
    // camera. None of them may be sent, which leaves the two triangles of the red card.
    AddCard("Unlit", "#ffffff", {0, 0, 31});
    AddCard("Unlit", "#ffffff", {50, 0, 20}, 2);
    AddCard("Unlit", "#ffffff", {0, 0, -5});
    Draw();
    EXPECT_THAT(Middle(), IsColor(128, 0, 128));
    EXPECT_THAT(PixelAt(5, 5), IsColor(0, 0, 255));
    EXPECT_EQ(Graphics::stats().triangles, 2);

    // The sky is tried in front of the red card and far beyond the fog. In both places it must
    // stay behind the card and keep its own colour.
    for (const float distance : {1.0F, 500.0F}) {
        SpriteRenderer& sky = AddCard("Sky", "#00ff00", {0, 0, distance}, 2000);
        Draw();
        EXPECT_THAT(Middle(), IsColor(128, 0, 128));
        EXPECT_THAT(PixelAt(5, 5), IsColor(0, 255, 0));
        sky.setEnabled(false);
    }
}

// A ground of coloured squares, 64 triangles to a tile, around and ahead of the camera and on into the fog. Its tiles
// outside the view are left out; the same squares in an order that spreads every piece all over are drawn whole, and
// must give the same picture.
TEST_F(Drawing, ALargeMeshSendsOnlyThePiecesInViewForTheSamePicture) {
    AddCamera();
    Spawn(R"({"components": {"Environment": {"_FogColor": "#0000ff", "_FogStart": 10, "_FogEnd": 30}}})");
    constexpr int TILE_X = 4, TILE_Z = 8, WIDE = 40, DEEP = 80;
    std::vector<Vec2> squares;  // near left corners, tile by tile
    for (int tileZ = -20; tileZ < DEEP - 20; tileZ += TILE_Z) {
        for (int tileX = -WIDE / 2; tileX < WIDE / 2; tileX += TILE_X) {
            for (int z = tileZ; z < tileZ + TILE_Z; ++z) {
                for (int x = tileX; x < tileX + TILE_X; ++x) squares.emplace_back(x, z);
            }
        }
    }
    const auto Ground = [&](int stride) {
        MeshData data;
        for (std::size_t i = 0; i < squares.size(); ++i) {
            // There are 40 * 80 = 3200 squares, and 37 shares no factor with 3200, so stepping by
            // 37 round the list still takes each square exactly once. Another stride must keep
            // that property, or squares would be repeated and others lost.
            const Vec2 corner = squares[i * stride % squares.size()];
            const auto first = static_cast<std::uint32_t>(data.vertices.size());
            for (const Vec2& offset : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
                data.vertices.emplace_back(corner.x + offset.x, -1, corner.y + offset.y);
                // Masking with 7 also works for negative corners (-1 becomes 7), so the shade runs
                // from 1/8 to 1. It is the same at the four corners, which gives each square one
                // flat colour.
                const float shade = static_cast<float>((static_cast<int>(corner.x + corner.y) & 7) + 1) / 8;
                data.colors.push_back(PackedColor::Of({shade, 1 - shade, 0, 1}));
            }
            data.subMeshes.resize(1);
            data.subMeshes[0].insert(data.subMeshes[0].end(),
                                     {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        return data;
    };
    Mesh tiled(Ground(1)), spread(Ground(37));
    auto& renderer = GameObject::Create("Ground").AddComponent<MeshRenderer>();
    renderer.setSharedMaterial(Resources::Load<Material>("Materials/Unlit"));
    renderer.transform().SetPose({1.5F, 0, -3}, Euler(0, 25, 0));
    const int all = static_cast<int>(squares.size() * 2);

    // In this order neighbouring triangles lie far apart, so any run of them spans the view and
    // nothing can be left out. Its picture is the reference for the tiled mesh.
    renderer._Mesh = &spread;
    Draw();
    EXPECT_EQ(Graphics::stats().triangles, all);
    EXPECT_EQ(Graphics::stats().drawCalls, 1);
    const std::vector<std::uint8_t> whole = Graphics::ReadPixels().pixels;
    renderer._Mesh = &tiled;
    Draw();
    EXPECT_LT(Graphics::stats().triangles, all / 2);
    EXPECT_TRUE(Graphics::ReadPixels().pixels == whole);
    // Without this, two pictures of bare fog would pass the comparison above.
    EXPECT_THAT(PixelAt(160, 230), testing::Not(IsColor(0, 0, 255))) << "the ground shows";
}

TEST_F(Drawing, ALitThingTakesTheProbesAtItsAnchorAndTheLightsAroundIt) {
    Spawn(R"({"components": {"Environment": {"_AmbientSky": "#000000", "_AmbientGround": "#000000",
                                             "_SunColor": "#000000"}, "Camera": {}}})");
    // A second environment with a white ambient, on an object without the camera. If it were used,
    // the card would not come out black.
    Spawn(R"({"components": {"Environment": {"_AmbientSky": "#ffffff"}}})");
    Spawn(R"({"position": [500, 0, 0], "components": {"LightProbes": {"_Probes": [{"_Color": "#ff0000"}]}}})");
    SpriteRenderer& card = AddCard("Lit", "#ffffff", {0, 0, 5}, 0.2F);
    Draw();
    EXPECT_THAT(Middle(), IsColor(0, 0, 0)) << "the camera's own environment counts";

    // The card stays at the origin's side of the world but takes its probe light from the anchor,
    // where the red probe is.
    card._ProbeAnchor = &Spawn(R"({"position": [500, 0, 0]})").transform();
    card.OwnMaterial()->SetColor("_IllumColor", {0, 0, 0.5F});
    GameObject& torch = Spawn(R"({"position": [0, 3, 5], "rotation": [90, 0, 0],
                                  "components": {"Light": {"_Color": "#00ff00", "_Range": 99, "_SpotAngle": 60}}})");
    Draw();
    // Red comes from the probe, green from the torch that shines down on the card, and the half
    // blue from the material's own glow.
    EXPECT_THAT(Middle(), IsColor(255, 255, 128));

    // The torch now points level instead of down, so the card below it is outside the 60 degree
    // cone and loses its green alone.
    torch.transform().setRotation(Quat());
    Draw();
    EXPECT_THAT(Middle(), IsColor(255, 0, 128));
}

TEST_F(Drawing, AnEndOfFrameHookCapturesThePictureUnlessItsOwnerDied) {
    AddCamera(R"({"_Clear": "Color", "_BackgroundColor": "#204060"})");
    Graphics::SetMultisampling(true);
    GameObject& gone = GameObject::Create("Gone");
    Graphics::AtEndOfFrame(gone, [] { ADD_FAILURE() << "its owner was destroyed"; });
    // The owner goes before a frame has ended, so its hook must be dropped and not run.
    DestroyNow(&gone);
    std::string png;
    Graphics::AtEndOfFrame(GameObject::Create("Screen"),
                           [&png] { png += Graphics::ReadPixels(10, 20, 30, 40).EncodePng(); });
    game.Step(2);

    const Image picture = Image::Decode(png).value();
    EXPECT_EQ(picture.height, 40);
    // The last pixel of the 30 by 40 region, which checks that the whole region was read and not
    // just its first corner.
    EXPECT_THAT(std::vector<int>(picture.pixel(29, 39), picture.pixel(29, 39) + 3), IsColor(0x20, 0x40, 0x60));
    // Columns 300 to 320 reach one past the last column, 319, and such a request gives an empty
    // picture, not a trimmed one.
    EXPECT_TRUE(Graphics::ReadPixels(300, 0, 21, 1).pixels.empty());
}

TEST_F(Drawing, SpritesComeFromAtlasesAndMistakesNameTheirPlace) {
    folder.Write("atlases/sheet.png", QUARTERS.EncodePng());
    folder.Write("atlases/sheet.atlas", R"({"size": [2, 2], "sprites": {"green": [1, 0, 1, 1]}})");
    // Atlas rectangles count from the top left in pixels, texture coordinates from the bottom. The
    // upper right pixel of a 2 by 2 sheet thus starts at 0.5 in both directions.
    EXPECT_EQ(Sprite::Find("sheet:green").value().uv(), (Rect{0.5F, 0.5F, 0.5F, 0.5F}));
    EXPECT_EQ(Sprite::Find("atlases/sheet").value().rect, (Rect{0, 0, 2, 2}));

    Spawn(R"({"components": {"SpriteRenderer": {"_Sprite": "sheet:mauve"}}})");
    EXPECT_TRUE(game.log().TakeError("_Sprite: unknown sprite \"sheet:mauve\""));

    folder.Write("Odd.json", R"({"shader": "lit", "_Gloss": 1})");
    Resources::Load<Material>("Odd");
    EXPECT_TRUE(game.log().TakeError("Odd.json: _Gloss: unknown property"));

    // It starts like a PNG and then breaks off, so the failure comes from decoding and not from an
    // unknown kind of file.
    folder.Write("torn.png", "\x89PNG and no more");
    EXPECT_FALSE(Resources::Load<Texture>("torn"));
    EXPECT_TRUE(game.log().TakeError("torn.png"));
    EXPECT_FALSE(Texture::FromBytes("<html>"));
}

}  // namespace
}  // namespace engine
