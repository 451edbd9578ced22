#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A plain full-screen card with one button, where a phone would show a screen of its own over the game.
/// While it is up, touches and the back key go to it and not to the game. A new card replaces the old one.
class SystemCard {
public:
    struct Row {
        std::string label;
        std::string value;

        bool operator==(const Row&) const = default;
    };

    /// Until the player closes it.
    static void ShowList(std::string title, std::function<std::vector<Row>()> rows);
    /// Until the time is up or the player skips it.
    static void ShowCountDown(std::string title, float seconds, std::function<void(bool ranOut)> closed);

    static bool shown();
};

}  // namespace platform
