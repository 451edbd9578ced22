#include "recipes/music/recipes.h"

#include "kit/sound/mastering.h"
#include "recipes/music/pieces.h"

namespace baker {
namespace {

// Decibels, at its loudest. Well under shots and zombies, which lose some when they are spread over two speakers.
constexpr float MUSIC_LEVEL = -27;

}  // namespace

void AddMusicRecipes(Cookbook& book) {
    using namespace sound;
    const std::pair<std::string, Stereo (*)()> pieces[] = {
        {"music/run1", FirstRunTrack}, {"music/run2", SecondRunTrack},  {"music/menu", MenuTheme},
        {"music/intro", IntroMusic},   {"music/victory", VictoryMusic},
    };
    for (const auto& piece : pieces) {
        book.add(piece.first, [piece](Oven& oven) { SaveMusic(oven, piece.first, piece.second(), MUSIC_LEVEL); });
    }
}

}  // namespace baker
