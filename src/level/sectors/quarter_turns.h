#pragma once

#include <array>
#include <cstddef>

#include "engine/math/rotation.h"

// Sectors are only ever turned by right angles. This is the arithmetic of that, and it knows no scene.
namespace ks {

/// Of a template, its own sides. Of a placed sector, as the runner meets them: in at Down, with Up straight ahead.
enum class Side { Down, Left, Up, Right, None };

/// Quarter turns to the left about the vertical.
enum class Transformation { _0, _90, _180, _270, None };

inline constexpr std::array SIDES{Side::Down, Side::Left, Side::Up, Side::Right};
/// The sides through which a runner can leave a placed sector.
inline constexpr std::array EXITS{Side::Left, Side::Up, Side::Right};

/// One value for each side. `None` has one too, which stays empty, so that asking for it needs no check.
template <class T>
class PerSide {
public:
    T& operator[](Side side) { return m_values[static_cast<std::size_t>(side)]; }
    const T& operator[](Side side) const { return m_values[static_cast<std::size_t>(side)]; }

private:
    std::array<T, SIDES.size() + 1> m_values{};
};

/// A negative angle counts as 0 and a part of a right angle is dropped; both are logged.
Transformation ToTransformation(int degree);
int ToDegree(Transformation t);
engine::Quat ToRotation(Transformation t);

// These three give None if any argument is None.
Transformation CombineTransforms(Transformation t1, Transformation t2);
/// The heading of a runner who had heading `t` in a sector and left it through `side`.
Transformation CalculateTransform(Transformation t, Side side);
/// The template's own side that a runner with that heading meets as `side`.
Side CombineSectorAndPlayerTransform(Transformation sectorTransform, Transformation playerTransform, Side side);

}  // namespace ks
