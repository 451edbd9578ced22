/*
 * Converts and combines headings as quarter turns, partly through degrees and partly on the enum
 * values themselves. The casts rely on Side and Transformation keeping their order, with None
 * last.
 */
#include "level/sectors/quarter_turns.h"

#include <string>

#include "core/ksi_app.h"

namespace ks {

namespace {

constexpr int RIGHT_ANGLE = 90;
constexpr int QUARTERS = 4;

}  // namespace

Transformation ToTransformation(int degree) {
    if (degree < 0) {
        ksi::App::Error("negative sector transfrom. degree=" + std::to_string(degree));
        degree = 0;
    }
    if (degree % RIGHT_ANGLE != 0) ksi::App::Error("fractional sector transfrom. degree=" + std::to_string(degree));
    // Full turns drop out: 270 + 180 = 450 is 5 quarters, and 5 % 4 gives _90.
    return static_cast<Transformation>(degree / RIGHT_ANGLE % QUARTERS);
}

int ToDegree(Transformation t) { return t == Transformation::None ? 0 : static_cast<int>(t) * RIGHT_ANGLE; }

engine::Quat ToRotation(Transformation t) { return engine::AngleAxis(static_cast<float>(-ToDegree(t)), engine::UP); }

Transformation CombineTransforms(Transformation t1, Transformation t2) {
    // Tested first because ToDegree makes 0 of None, which would then pass for _0.
    if (t1 == Transformation::None || t2 == Transformation::None) return Transformation::None;
    return ToTransformation(ToDegree(t1) + ToDegree(t2));
}

Transformation CalculateTransform(Transformation t, Side side) {
    switch (side) {
        case Side::Down: return CombineTransforms(t, Transformation::_180);
        case Side::Left: return CombineTransforms(t, Transformation::_90);
        case Side::Up: return t;
        // Three turns to the left, since ToTransformation would make 0 of -90.
        case Side::Right: return CombineTransforms(t, Transformation::_270);
        case Side::None: break;
    }
    return Transformation::None;
}

Side CombineSectorAndPlayerTransform(Transformation sectorTransform, Transformation playerTransform, Side side) {
    if (sectorTransform == Transformation::None || playerTransform == Transformation::None || side == Side::None) {
        return Side::None;
    }
    // Adding QUARTERS keeps the sum from going negative: sector _0 and runner _90 give 3, and with
    // Up, which is 2, 5 % 4 = 1 is Left.
    const int entryOffset = static_cast<int>(sectorTransform) - static_cast<int>(playerTransform) + QUARTERS;
    return static_cast<Side>((entryOffset + static_cast<int>(side)) % QUARTERS);
}

}  // namespace ks
