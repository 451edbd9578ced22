/*
 * Converts between world and screen positions and builds the matrix for drawing, for perspective
 * and orthographic views alike. PixelSize holds the difference between the two for the point
 * conversions, which makes them inverses of each other.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/host/device.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

Vec2 ScreenCenter() { return Vec2(Device::screenWidth(), Device::screenHeight()) / 2.0F; }

}  // namespace

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = transform().InverseTransformDirection(point - transform().position());
    const float pixelSize = PixelSize(local.z);
    // In perspective a point level with the camera has pixel size 0 and gets the screen's centre
    // instead of a division by zero. Behind the camera the size is negative, which mirrors the
    // point, so callers should check z.
    return {ScreenCenter() + (pixelSize != 0 ? Vec2(local) / pixelSize : Vec2()), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const Vec2 across = (Vec2(screenPoint) - ScreenCenter()) * PixelSize(screenPoint.z);
    return transform().position() + transform().TransformDirection({across, screenPoint.z});
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorldPoint({screenPoint, _NearClip});
    // A second point one unit deeper gives the direction. In an orthographic view both lie equally
    // far across, so all rays are parallel.
    return {origin, Normalize(ScreenToWorldPoint({screenPoint, _NearClip + 1}) - origin)};
}

Mat4 Camera::ViewProjection(float farClip) const {
    const float aspect = ScreenCenter().x / ScreenCenter().y;
    const Vec2 half = Vec2(aspect, 1) * _OrthographicSize;
    const Mat4 projection = _Orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _NearClip, farClip)
                                : glm::perspectiveLH_NO(_FieldOfView * DEG_TO_RAD, aspect, _NearClip, farClip);
    // The pose is composed with scale 1, so that scaling the camera's object doesn't distort the
    // picture.
    return projection * glm::affineInverse(Compose(transform().position(), transform().rotation(), Vec3(1)));
}

ActiveList<Camera>& Camera::all() {
    static ActiveList<Camera> cameras;
    return cameras;
}

float Camera::PixelSize(float distance) const {
    // At 60 degrees, distance 10 and 600 pixels of height, this is 10 * tan(30°) / 300, about
    // 0.019 units. An orthographic size of 5 gives 5 / 300 at any distance.
    return (_Orthographic ? _OrthographicSize : distance * std::tan(_FieldOfView * DEG_TO_RAD / 2)) / ScreenCenter().y;
}

}  // namespace engine
