/*
 * Describes the sprite to the queue as a centre and two half edges. These come from the object's
 * world matrix, so its scale is included, or from the view's axes when the sprite faces the
 * camera.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/culling.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    // A sprite facing the camera may turn any way, so its box is a cube as wide as the diagonal: 3
    // by 4 gives side 5.
    const Vec3 size = _Facing == Facing::Up     ? Vec3(_Size.x, 0, _Size.y)
                      : _Facing == Facing::Back ? Vec3(_Size, 0)
                                                : Vec3(Length(_Size));
    return Transformed(Bounds::Around(Vec3(), size), transform().localToWorld());
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    if (!sharedMaterial()) return;
    const Mat4& pose = transform().localToWorld();
    Vec3 right = pose[0];
    Vec3 up = pose[_Facing == Facing::Up ? 2 : 1];
    if (_Facing == Facing::Camera) {
        // Of the object's axes only the lengths survive, which keeps its scale and drops its
        // rotation.
        right = queue.view().right * Length(right);
        up = queue.view().up * Length(up);
    }
    queue.AddSprite(*sharedMaterial(), _Sprite, pose[3], right * (_Size.x / 2), up * (_Size.y / 2), _Color);
}

}  // namespace engine
