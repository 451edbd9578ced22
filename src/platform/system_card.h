#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Touch;
}

namespace platform {

/// A full-screen card with one button, where a phone would show a screen of its own over the game.
/// While it is up, touches, keys and the back key go to it and not to the game, and its count-down stands still while
/// the game is away. A new card replaces the old one. The game holds what runs under a card while `shown`, and takes
/// its closing as the player's return from the phone's screen; no pause or resume of the application comes with it.
/// The game may draw cards in its own look; without one they are plain lettering.
class SystemCard {
public:
    enum class Kind { Achievements, Scores, Advert, Request };

    struct Row {
        std::string label;
        std::string value;

        bool operator==(const Row&) const = default;
    };

    /// What a card shows at one moment.
    struct Face {
        Kind kind = Kind::Achievements;
        std::string title;
        std::vector<Row> rows;
        std::string button;

        bool operator==(const Face&) const = default;
    };

    /// Draws a card. One is made when a card opens and destroyed when it closes.
    class Look {
    public:
        virtual ~Look() = default;
        /// Once a frame while the card is up, with the touches that it takes. True once its button was pressed.
        virtual bool Update(const Face& face, std::span<const engine::Touch> touches) = 0;
    };
    using MakeLook = std::function<std::unique_ptr<Look>()>;

    /// For every card opened from now on; an empty one brings the plain look back.
    static void SetLook(MakeLook make);

    /// Until the player closes it.
    static void ShowList(Kind kind, std::string title, std::function<std::vector<Row>()> rows);
    /// Until the time is up or the player skips it. `seconds` are counted while the game is in front.
    static void ShowCountDown(std::string title, float seconds, std::function<void(bool ranOut)> closed);
    /// A message for the player's friends, until the player sends it.
    static void ShowRequest(std::string title, std::string message);

    static bool shown();
};

}  // namespace platform
