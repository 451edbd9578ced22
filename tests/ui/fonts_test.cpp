/*
 * Builds small bitmap-font descriptions as text and checks what the font makes of them. Header and
 * Glyph write the lines, and Parse turns the joined text into a font. The count in the header is
 * given apart from the glyphs that follow, so a test can make the two disagree and see which
 * glyphs remain or which error is logged.
 */
#include "ui/fonts.h"

#include <fmt/core.h>

#include "ui/stage_test.h"

namespace {

using Font = ks::ui::Fonts::Font;
using ui::Rect;

std::string Glyph(int id) {
    return fmt::format("char id={} x=1 y=2 width=10 height=22 xoffset=2 yoffset=4 xadvance=12 page=0 chnl=15\n", id);
}

std::string Header(int count, int lineHeight = 32) {
    return fmt::format("info\ncommon lineHeight={} base=1\npage\nchars count={}\r\n", lineHeight, count);
}

Font Parse(const std::string& text) {
    // The asset ends with this call, so the font must have read what it needs by the time it is
    // constructed.
    engine::TextAsset file(text);
    return Font({._FontParams = &file, ._HeightAlignLetters = "A", ._ExtraAdvance = 1});
}

TEST(Fonts, MeasuresGlyphsAndTexts) {
    const Font font = Parse(Header(2) + Glyph('A') + Glyph('C'));
    EXPECT_EQ(font.GetGlyph('a').rect, (Rect{2, 1, 10, 22}));
    EXPECT_EQ(font.GetGlyph('A').uv, (Rect{1, 2, 10, 22}));
    EXPECT_FALSE(font.Valid('a'));
    EXPECT_EQ(font.GetGlyph('B').advance, 1);
    EXPECT_EQ(font.GetGlyph(0x4e2d).advance, 0);
    EXPECT_EQ(font.CalcTextRect(u"Ac?"), (Rect{-2, 0, 26, 22}));
    EXPECT_EQ(Parse(Header(1, 31) + Glyph('A')).GetGlyph('A').rect.y, 1);
}

TEST(Fonts, KeepsTheGlyphsBeforeTheFirstFault) {
    // A repeated id or a second space after "char" ends the reading, so the well-formed 'C' behind
    // it is lost.
    for (const std::string& fault : {Glyph('A'), "char  " + Glyph('B').substr(5)}) {
        const Font font = Parse(Header(3) + Glyph('A') + fault + Glyph('C'));
        EXPECT_TRUE(font.Valid('A'));
        EXPECT_FALSE(font.Valid('C'));
    }
    std::string many = Header(300);
    for (int id = 0; id < 300; ++id) many += Glyph(id);
    // Ids from 256 on are not kept, even when the header announces 300 glyphs.
    EXPECT_TRUE(Parse(many).Valid(255));
    EXPECT_FALSE(Parse(many).Valid(256));
}

TEST(Fonts, AMalformedFileGivesAnEmptyFont) {
    test::LogWatch log;
    for (const std::string& text :
         {std::string(), Header(1), Header(-1) + Glyph('A'), "a\nb\nc\nchars count=1\n" + Glyph('A'),
          "a\nb c=1\nd\nchars count=x\n" + Glyph('A')}) {
        EXPECT_EQ(Parse(text).CalcTextRect(u"A"), Rect()) << text;
        EXPECT_TRUE(log.TakeError("invalid font data"));
    }
}

}  // namespace
