#pragma once

#include <string>

#include "support/game_harness.h"

namespace test {

/// The harness of the tests in tests/gallery, which bring the game to everything a player can see.
/// Under scripts/gallery it has the size asked for and keeps the pictures; under CTest it only draws them.
class Gallery : public GameHarness {
public:
    Gallery() : Gallery(Options()) {}
    explicit Gallery(Options options);

    /// `name` starts with screen_, window_, hud_, location_ or model_.
    void Picture(const std::string& name);
};

}  // namespace test
