#pragma once

#include <string>

#include "recipes/streets/layout/site.h"

namespace baker::streets {

inline constexpr float GROUND_FLOOR_HEIGHT = 4, STOREY_HEIGHT = 3;

/// A town house as the street sees it.
struct Building {
    enum class Front { Shop, Shuttered, BoardedUp, Entrance, Plain };

    float width = 8;
    int storeys = 3;  // above the ground floor
    Color wall = 0x9a6a5a;
    Color trim = 0xb8b0a4;
    Front front = Front::Shop;
    std::string sign;         // over the shop; may be empty
    Color accent = 0xc8443c;  // of sign and awning
    bool awning = false;
    bool fireEscape = false;
    float litShare = 0;  // of the windows; above 0, the shop and its sign are lit too
    Color glass = 0x34405c;

    float height() const { return GROUND_FLOOR_HEIGHT + STOREY_HEIGHT * float(storeys) + 0.6f; }
};

/// The front wall, centred on the origin at z = 0. 250 to 450 triangles.
void Facade(Site& site, const Building& building);
/// The bare side walls behind it, which show above lower neighbours and beside those set further back.
void Flanks(Site& site, const Building& building, float depth = 9);

/// Splits `length` into plots of about `typical` and calls `build` for each, in a scope on the middle of its front
/// line. The row runs along +z at x = `line`, and faces the road.
void Terrace(Site& site, float line, float length, float typical, const std::function<void(float width)>& build);

}  // namespace baker::streets
