#pragma once

#include <initializer_list>
#include <vector>

namespace baker::sound {

/// A value over time, such as a pitch or a volume: a constant, or straight lines through `{seconds, value}` points.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    Curve(float constant) : m_points{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : m_points(points) {}

    float at(float time) const;

    /// Starts at `from` and settles on `to`, most of the way within `seconds`.
    static Curve Fall(float from, float to, float seconds);

private:
    std::vector<Point> m_points;
};

}  // namespace baker::sound
