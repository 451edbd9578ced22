#include "recipes/lettering/recipes.h"

#include "kit/image/font.h"

namespace baker {
namespace {

constexpr unsigned INK = 0x101216;

/// The condensed face of heads, buttons and numbers. It is nearly white, so that the game can tint it.
Lettering Display(float size) {
    return {.face = "Bebas Neue:bold",
            .size = size,
            .top = 0xffffff,
            .bottom = 0xe9dfc6,
            .outline = size / 18,
            .outlineColor = INK,
            .shadowY = size / 30,
            .shadowColor = INK,
            .spacing = size / 18};
}

Lettering Golden(float size) {
    Lettering lettering = Display(size);
    lettering.top = 0xffee7a;
    lettering.bottom = 0xf59a00;
    return lettering;
}

Lettering Plain(float size) {
    return {.face = "Roboto:bold",
            .size = size,
            .shadowY = size / 20,
            .shadowColor = {0, 0, 0, 0.55f},
            .spacing = size / 40};
}

/// Tighter, since a strip's cells cannot overlap as letters do.
Lettering Digits(float size) {
    Lettering lettering = Display(size);
    lettering.outline = size / 22;
    return lettering;
}

void AddFont(Cookbook& book, const std::string& path, const Lettering& lettering) {
    book.add(path, [=](Oven& oven) { SaveFont(oven, path, lettering); });
}

}  // namespace

// content/Common/Fonts.json repeats these sizes.
void AddLetteringRecipes(Cookbook& book) {
    AddFont(book, "fonts/plain", Plain(40));
    AddFont(book, "fonts/buttons", Display(60));
    AddFont(book, "fonts/head", Display(96));
    AddFont(book, "fonts/golden", Golden(128));
    book.addSprites("ui", [](Oven&, Atlas& atlas) {
        AddDigitStrip(atlas, "digits", Digits(58));
        AddDigitStrip(atlas, "digits_big", Digits(110));
    });
}

}  // namespace baker
