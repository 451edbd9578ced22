#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace engine {

/// What one frame submitted, after culling.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws all cameras into the picture, which has the device's screen size. Only `Draw`, `Present` and `ReadPixels` need
/// a current OpenGL ES 3.0 context; nothing else in the engine does.
class Graphics {
public:
    /// Calls `hook` once, after the next drawn frame's cameras and before it is shown, unless `owner` has died by then.
    static void AtEndOfFrame(const Tracked& owner, std::function<void()> hook);

    /// An opaque copy of a part of the picture just drawn, measured from its top left corner. Empty unless that part
    /// lies within the picture. With a window, call it from an end-of-frame hook.
    static Image ReadPixels(int x, int y, int width, int height);
    static Image ReadPixels();

    static const DrawStats& stats();

    // For hosts.

    /// The size in pixels of the window, which needs a 24-bit depth buffer. Zero, as at the start, means none.
    static void SetWindowSize(Vec2 size);
    /// Smooth edges. Unless this is called, they are on for a graphics card and off for drawing in software.
    static void SetMultisampling(bool on);
    /// Call before destroying the context; whatever lived in it is made again in the next one.
    static void ForgetContext();
    /// Whether a hook waits for a drawn frame.
    static bool frameWanted();

    /// The cameras, then the end-of-frame hooks.
    static void Draw();
    /// Puts the picture into the window, letterboxed and ready for the swap.
    static void Present();
};

}  // namespace engine
