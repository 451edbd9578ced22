#pragma once

namespace engine {

/// `Cutout` is solid where it is at least half opaque, and absent elsewhere.
enum class BlendMode { Opaque, Cutout, Alpha, Additive };
/// `Write` tests too. `Decal` tests as if a little nearer, so that what lies flat on a surface does not flicker.
enum class DepthMode { Write, Test, Decal, Off };
enum class CullMode { Back, None };
enum class TextureFilter { Linear, Nearest, Mipmap };
enum class TextureWrap { Clamp, Repeat };

/// How a material's triangles meet the picture. A shader gives the defaults.
struct RenderState {
    static constexpr int OPAQUE_QUEUE = 2000;
    /// From here up to the blended queues nothing is too far away to be drawn.
    static constexpr int FIRST_SKY_QUEUE = 2400;
    /// Lower queues are sorted front to back, this and higher ones back to front.
    static constexpr int FIRST_BLENDED_QUEUE = 2500;
    static constexpr int BLENDED_QUEUE = 3000;

    /// A camera draws its queues in ascending order.
    int queue = OPAQUE_QUEUE;
    BlendMode blend = BlendMode::Opaque;
    DepthMode depth = DepthMode::Write;
    CullMode cull = CullMode::Back;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

}  // namespace engine
