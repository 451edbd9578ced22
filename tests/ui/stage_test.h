#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "support/interface.h"
#include "support/screen_stage.h"
#include "support/services.h"

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '(' << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ')';
}
}  // namespace engine

namespace test {

/// A blank screen with the real kit, by default on a display where a design pixel is a pixel.
class StageTest : public testing::Test {
protected:
    explicit StageTest(int width = 1024, int height = 768) : game({.width = width, .height = height}) {
        StartServices();
        stage = &ScreenStage::Create();
        screen = &stage->screen();
        layer = screen->layer();
    }

    /// The rectangles of all quads that show on the layer, in the order of their creation.
    std::vector<ui::Rect> Quads() const {
        std::vector<ui::Rect> rects;
        for (const Renderer2D::Quad& quad : layer->renderer().quads()) {
            if (quad.visible() && quad.rect().width > 0) rects.push_back(quad.rect());
        }
        return rects;
    }

    // Each runs one frame.
    void Press(engine::Vec2 point, int finger = 0) {
        game.Press(point, finger);
        game.Step();
    }
    void Move(engine::Vec2 point) {
        game.Move(point);
        game.Step();
    }
    void Release(engine::Vec2 point, int finger = 0) {
        game.Release(point, finger);
        game.Step();
    }

    static ui::TextButton::InspectorParams2 Button(const std::string& place) {
        return Authored<ui::TextButton::InspectorParams2>(R"(["ui:white", )" + place + "]");
    }

    GameHarness game;
    engine::Ref<ScreenStage> stage;
    engine::Ref<ui::Screen> screen;
    engine::Ref<ui::Layer> layer;
};

}  // namespace test
