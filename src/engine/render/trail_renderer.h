#pragma once

#include "engine/math/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a ribbon, turned to the viewer, along the way its object has lately come. Disabling it wipes the ribbon.
class TrailRenderer final : public Renderer {
public:
    /// Seconds for which a place stays part of the ribbon.
    float _Time = 0.3F;
    /// Both from the head at 0 to the tail at 1; the width is in metres.
    Curve _Width{{{0, 0.1F}, {1, 0}}};
    Gradient _Color;
    /// Stretched along the ribbon, its top at the head.
    Sprite _Sprite;
    AUTHORED_FIELDS_AFTER(Renderer, _Time, _Width, _Color, _Sprite)

    /// The frame's step for every running trail.
    static void UpdateAll(float deltaTime);

    Bounds bounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void Step(float deltaTime);

    std::vector<Point> m_points;  // oldest first
};

}  // namespace engine
