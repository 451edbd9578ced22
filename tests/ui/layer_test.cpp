/*
 * Drives the layers of a stage with simulated touches and frames, and looks at the events, meshes
 * and textures that result. Buttons fire the name of their layer, so the event names taken from
 * the stage tell which layer got a touch. Taking the names also empties the queue, which lets one
 * test check several touches in turn. The drawing tests read the materials of the stage's mesh
 * renderer or ask whether a texture is still loaded after a frame.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "ui/stage_test.h"

namespace {

using test::Authored;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::RenderLayer;

class Layers : public test::StageTest {
protected:
    // Every layer made here has its button on the same 100 by 100 spot, so layers compete for a
    // touch there until one is moved, disabled or reordered.
    ui::Ref<ui::Layer> AddLayer(const std::string& name, RenderLayer renderLayer, int order) {
        const auto added = stage->layers().CreateLayer(name, renderLayer);
        added->SetOrder(order);
        added->CreateButton(Button("0, 0, 100, 100"), name);
        game.Step();
        return added;
    }

    // Finds the renderer's object by its name among the scene roots; it has to exist, as the
    // result of the search is used directly.
    static const engine::MeshRenderer& StageMesh() {
        const auto roots = engine::Scene::roots();
        return *(*std::ranges::find(roots, "@renderer2d[stage]", &engine::GameObject::name))
                    ->GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(Layers, TheTopmostEnabledOneTakesTheTouch) {
    AddLayer("high", RenderLayer::Layer1, 5);
    const auto top = AddLayer("top", RenderLayer::Layer2, 0);
    const auto low = AddLayer("low", RenderLayer::Layer1, 3);
    game.Tap({50, 50});
    top->setEnabled(false);
    game.Tap({50, 50});
    low->SetOrder(9);
    game.Step();
    game.Tap({50, 50});
    // The render layer counts before the order: "top" with order 0 on Layer2 beats "high" with
    // order 5 on Layer1. Once "top" is disabled 5 beats 3, and then 9 beats 5.
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("top", "high", "low"));

    stage->layers().CreateLayer("wall", RenderLayer::Layer3)->setOpaque(true);
    game.Tap({50, 50});
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
    // A name in use gives an empty reference, even for another render layer.
    EXPECT_FALSE(stage->layers().CreateLayer("wall", RenderLayer::Layer0));
}

TEST_F(Layers, FollowOneFingerAndRecoverFromALostRelease) {
    AddLayer("button", RenderLayer::Layer1, 0);
    Press({50, 50});
    // The second finger comes while the first still holds the button, so neither its press nor its
    // release fires anything.
    Press({50, 50}, 1);
    Release({50, 50}, 1);
    EXPECT_THAT(stage->TakeEventNames(), IsEmpty());
    Release({50, 50});
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("button"));

    // A touch that began on the button and never ended, then a tap on the other one, which must not wait for it.
    AddLayer("other", RenderLayer::Layer1, 0)->SetXY(500, 500, false);
    stage->layers().OnTouch({0, 50, 50, 0, ui::Touch::Phase::Begin});
    game.Tap({550, 550});
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("other"));
    Press({50, 50}, 1);
    Release({50, 50}, 1);
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("button"));
}

TEST_F(Layers, TakeTheirControlsAndTheirTouchAlong) {
    const auto doomed = AddLayer("doomed", RenderLayer::Layer1, 0);
    const ui::Ref<ui::Control> button = doomed->controls().front();
    Press({50, 50});
    stage->layers().DestroyLayer("doomed");
    // Both references turn empty at once, without a frame in between, and the End that follows
    // finds nobody to take it.
    EXPECT_FALSE(doomed || button);
    EXPECT_FALSE(stage->layers().OnTouch({0, 50, 50, 0, ui::Touch::Phase::End}));
}

TEST_F(Layers, MapTouchesThroughTheirOffsetAndScale) {
    glm::ivec2 seen;
    layer->CreateEventTransmitter({[&](int x, int y) { return seen = {x, y}, true; }});
    layer->SetScale(1.2F);
    layer->SetXY(100, 0);
    game.Tap({240, 60});
    // The offset is scaled along with the content: 240 / 1.2 - 100 = 100 across and 60 / 1.2 = 50
    // down. ToScreen goes the other way, (100 + 100) * 1.2 = 240.
    EXPECT_EQ(seen, glm::ivec2(100, 50));
    EXPECT_NEAR(layer->renderer().ToScreen({100, 50}).x, 240, 0.01);
}

TEST_F(Layers, AQueuedEventRepliesIntoItsQueue) {
    layer->FireEvent("question");
    game.Step();
    // TakeEvents has already removed "question", so "answer" is the one name left after the next
    // frame.
    stage->TakeEvents().at(0).FireEvent("answer");
    game.Step();
    EXPECT_THAT(stage->TakeEventNames(), ElementsAre("answer"));
}

TEST_F(Layers, DrawEachStretchOfOneTextureInOneCall) {
    screen->CreateImages(Authored<std::vector<ui::Image::InspectorParams2>>(
        R"([["$panel", 0, 0, "C", 3], ["fonts/plain", 0, 0, "C", 2], ["ui:coin", 0, 0, "C", 1], ["$card", 0, 0, "C", 4]])"));
    game.Step();
    const engine::MaterialList& materials = StageMesh()._Materials;
    // Sorted by order the images are coin, plain, panel and card. The last two share a texture and
    // a material, so four images need three; the rising render queues keep that order on the
    // screen.
    ASSERT_EQ(materials.size(), 3U);
    EXPECT_EQ(materials[1]->mainTexture()->name(), "fonts/plain");
    EXPECT_LT(materials[0]->renderQueue(), materials[1]->renderQueue());
    EXPECT_LT(materials[1]->renderQueue(), materials[2]->renderQueue());
}

TEST_F(Layers, UnloadATextureWithItsLastUserButNotBetweenTwoScreens) {
    const auto coin = Authored<ui::Image::InspectorParams2>(R"(["ui:coin", 0, 0])");
    const engine::Texture& atlas = *coin._Image._Sprite.texture;
    layer->CreateImage(coin);
    game.host().StepAndDraw();
    stage->layers().DestroyLayer("stage");
    stage->layers().CreateLayer("next", RenderLayer::Layer0)->CreateImage(coin);
    // The old user goes and the new one comes within the same frame, so the atlas has a user again
    // when the frame runs.
    game.Step();
    EXPECT_TRUE(atlas.loaded());
    stage->layers().DestroyLayer("next");
    game.Step();
    EXPECT_FALSE(atlas.loaded());
}

}  // namespace
