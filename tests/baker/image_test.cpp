/*
 * Checks the path from drawings and fonts to packed images and the text tables written beside
 * them. Sprites are found through the rectangles the packed atlas returns, since their positions
 * depend on the packing; the tests then look at pixels relative to those rectangles. What is saved
 * through the oven is read back from the baked folder.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "baker/kitchen_test.h"
#include "kit/image/font.h"
#include "kit/image/svg.h"

namespace baker {
namespace {

using Images = KitchenTest;

TEST_F(Images, PackedSpritesKeepTheirPixelsAndRepeatTheirEdges) {
    Atlas atlas;
    // Gives each image its own colour without one channel spilling into the next: the last, i =
    // 39, is 0x050301 * 40 = 0xc87828.
    const auto colorOf = [](int i) { return Color(uint32_t(0x050301 * (i + 1))); };
    for (int i = 0; i < 40; ++i) atlas.add(std::to_string(i), Image(3 + i * 7 % 50, 3 + i * 13 % 40, colorOf(i)));
    const PackedAtlas packed = atlas.pack();
    for (int i = 0; i < 40; ++i) {
        const Rect rect = packed.sprites.at(std::to_string(i));
        // Starts two pixels outside the sprite and ends two beyond it. That border must repeat the
        // sprite's colour, so that smoothing at an edge does not blend in a neighbour; overlapping
        // sprites would fail here too.
        for (int y = -2; y < rect.height + 2; ++y) {
            for (int x = -2; x < rect.width + 2; ++x) ASSERT_EQ(packed.image.at(rect.x + x, rect.y + y), colorOf(i));
        }
    }
    EXPECT_THROW(atlas.add("7", Image(1, 1)), std::runtime_error);
}

TEST_F(Images, AFolderOfSheetsAndSinglePicturesMakesAnAtlas) {
    WriteFile(kitchen.content + "/art/atlases/ui/sheet.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="2" fill="#00f">
        <!-- <symbol id="retired" viewBox="0 0 1 1"/> -->
        <symbol id="_half" viewBox="0 0 8 4"><rect width="4" height="4"/></symbol>
        <symbol id="flag" viewBox="0 0 8 4"><use href="#_half"/></symbol>
        <symbol id="big" viewBox="0 0 8 4" width="16" height="8"><use href="#_half" fill="#0f0"/></symbol></svg>)");
    WriteFile(
        kitchen.content + "/art/atlases/ui/dot.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 5 6"><rect width="5" height="6" fill="red"/></svg>)");
    const PackedAtlas atlas = LoadAtlas(oven, "ui");
    const auto pixel = [&](const char* name, int x) {
        return atlas.image.at(atlas.sprites.at(name).x + x, atlas.sprites.at(name).y);
    };
    // At data-scale 2 the 8 by 4 flag is 16 pixels wide, and the half it uses covers pixels 0 to
    // 7. The big symbol doubles that again, so its half ends at pixel 15, and its own fill
    // replaces the sheet's blue.
    EXPECT_EQ(pixel("flag", 7), Color(0x0000ff));
    EXPECT_EQ(pixel("flag", 8).a, 0);
    EXPECT_EQ(pixel("big", 15), Color(0x00ff00));
    EXPECT_EQ(pixel("big", 16).a, 0);
    EXPECT_EQ(pixel("dot", 4), Color(0xff0000));

    SaveAtlas(oven, "atlases/ui", atlas);
    const nlohmann::json table = nlohmann::json::parse(baked("atlases/ui.atlas"));
    // Flag, big and dot. The symbol inside the XML comment and the one whose id starts with an
    // underscore, which others merely use, are left out.
    EXPECT_EQ(table["sprites"].size(), 3u);
    EXPECT_EQ(table["sprites"]["flag"][2], 16);
    EXPECT_EQ(table["size"][0], atlas.image.width());
}

TEST_F(Images, ABrokenDrawingIsNamed) {
    WriteFile(kitchen.content + "/bad.svg", R"(<svg viewBox="0 0 4 4"><g></svg>)");
    EXPECT_THAT([&] { LoadSvg(oven, "bad.svg"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bad.svg")));
}

TEST_F(Images, FontsAreWrittenInTheLayoutTheInterfaceReads) {
    SaveFont(oven, "fonts/head", {.face = "Bebas Neue:bold", .size = 40, .outline = 3, .shadowY = 2});
    std::istringstream table(baked("fonts/head.fnt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(table, line);) lines.push_back(line);
    int lineHeight = 0;
    ASSERT_EQ(std::sscanf(lines.at(1).c_str(), "common lineHeight=%d", &lineHeight), 1);
    // Four header lines come before the glyphs, and the declared count must match the lines that
    // follow them.
    EXPECT_EQ(lines.at(3), fmt::format("chars count={}", lines.size() - 4));
    // Ten spaces separate the eleven words of a glyph line, so a missing or extra field shows up
    // here.
    for (size_t i = 4; i < lines.size(); ++i) EXPECT_EQ(std::ranges::count(lines[i], ' '), 10) << lines[i];
    // Character 72 is H: a capital has to fill the line height exactly and start at its top.
    EXPECT_THAT(lines,
                testing::Contains(testing::ContainsRegex(fmt::format("id=72 .* height={} .* yoffset=0 ", lineHeight))));
    EXPECT_THROW(DrawText({.face = "No Such Face"}, U"A"), std::runtime_error);
}

TEST_F(Images, DigitsLieInEqualCellsOneTexelApart) {
    Atlas atlas;
    AddDigitStrip(atlas, "score", {.outline = 2});
    const PackedAtlas packed = atlas.pack();
    const Rect zero = packed.sprites.at("score");
    for (int digit = 0; digit < 10; ++digit) {
        // The sprite's rectangle covers the digit zero alone; the others follow to its right, one
        // cell plus one empty column apart. With cells 20 wide, digit 3 would start 63 pixels
        // after zero.
        const int left = zero.x + digit * (zero.width + 1);
        EXPECT_GT(packed.image.cropped({left, zero.y, zero.width, zero.height}).inkBounds().height, zero.height - 5);
        EXPECT_EQ(packed.image.cropped({left + zero.width, zero.y, 1, zero.height}).inkBounds().height, 0);
    }
}

}  // namespace
}  // namespace baker
