/*
 * Checks the arithmetic that places interface elements and the short lists in which they are
 * authored. The layout tests describe a device of a given size, start the UI on it and compare the
 * calculated rectangles with fixed numbers. The shorthand tests parse authored text and look at
 * the values filled in or at the errors logged.
 */
#include "engine/host/device.h"
#include "ui/stage_test.h"

namespace {

using test::Authored;
using ui::Rect;
using ui::UI;

// The device and the UI are shared static state, so a test that depends on the screen size calls
// this first. Init comes after Describe because it has to find the new size.
void UseScreen(int width, int height) {
    engine::Device::Describe({.screenWidth = width, .screenHeight = height});
    UI::Init();
}

TEST(Layout, ScalesByTheRuleAndRoundsHalvesToEven) {
    UseScreen(1920, 1080);
    const auto place = [](ui::SizeScale scale) {
        return UI::CalcRect({10, 20, 100, 50}, ui::HAlign::Right, ui::VAlign::Top, scale);
    };
    // The design size is 1024 by 768, so the ratios are 1920 / 1024 = 1.875 and 1080 / 768 =
    // 1.40625. Margin and width are rounded before they are taken from the right edge: 18.75
    // becomes 19, 187.5 becomes 188, and 1920 - 19 - 188 = 1713.
    EXPECT_EQ(place(ui::SizeScale::Default), (Rect{1713, 38, 188, 94}));
    EXPECT_EQ(place(ui::SizeScale::Min), (Rect{1765, 28, 141, 70}));
    EXPECT_EQ(place(ui::SizeScale::Proportional), (Rect{1713, 28, 188, 70}));
    EXPECT_EQ(place(ui::SizeScale::NoScale), (Rect{1810, 20, 100, 50}));

    const auto centred = Authored<ui::InspectorRect>(R"([0, 0, 10, 10, "C", "NoScale"])");
    // The free space is 1 and 3, so the halves are 0.5 and 1.5, which round to the even 0 and 2.
    EXPECT_EQ(UI::CalcRelativeRect(centred, {0, 0, 11, 13}), (Rect{0, 2, 10, 10}));
}

TEST(Layout, AnchorsPutASpotOfTheElementOnASpotOfItsParent) {
    UseScreen(1024, 768);
    const struct {
        std::string anchor;
        float x, y;
    } cases[] = {{"TL", 105, 207},   {"BR", 455, 473},    {"C", 285, 347},    {"T", 285, 207},
                 {"R", 455, 347},    {"TL/C", 85, 197},   {"TL/BR", 65, 187}, {"C/TL", 305, 357},
                 {"C/BR", 265, 337}, {"BR/TL", 495, 493}, {"BR/C", 475, 483}};
    for (const auto& [anchor, x, y] : cases) {
        const auto rect = Authored<ui::InspectorRect>("[5, 7, 40, 20, \"" + anchor + "\"]");
        EXPECT_EQ(UI::CalcRelativeRect(rect, {100, 200, 400, 300}), (Rect{x, y, 40, 20})) << anchor;
    }
}

TEST(Layout, OnlyPhoneShapesEnlargeTouchAreas) {
    const struct {
        int width, height;
        ui::ScreenStyle style;
        Rect touch;
    } cases[] = {{1280, 720, ui::ScreenStyle::IPhone5, {-10, -10, 120, 60}},
                 {960, 640, ui::ScreenStyle::IPhone, {-10, -10, 120, 60}},
                 {1024, 768, ui::ScreenStyle::IPad, {0, 0, 100, 40}}};
    for (const auto& [width, height, style, touch] : cases) {
        UseScreen(width, height);
        EXPECT_EQ(UI::screenStyle(), style);
        EXPECT_EQ(UI::CalcTouchRect({0, 0, 100, 40}), touch);
    }
}

TEST(Shorthand, FillsInSizesAndOrders) {
    const auto image = Authored<ui::Image::InspectorParams2>(R"(["ui:hazard", 1, 2, 128, "B", 7, "#ff000000"])");
    // The list gives the width 128 alone, and the height follows from the sprite.
    EXPECT_EQ(image._Image._Height, 8);
    EXPECT_EQ(image._Position._Order, 7);
    EXPECT_EQ(image._Image._Color, (engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(Authored<ui::Style_Image>(R"("ui:coin")")._Width, 64);
    // The height is the tighter limit here: 128 * 4 / 8 = 64, well below 500.
    EXPECT_EQ(image._Image.Fitted(500, 4)._Width, 64);

    const auto text = Authored<ui::StaticText::InspectorParams>(R"(["#1", "$title"])");
    // The first place is the text's, so a '#' there does not begin a colour.
    EXPECT_EQ(text._Text, "#1");
    EXPECT_EQ(text._Font, ui::FontStyle::Head);
    EXPECT_EQ(text._Pos._Order, ui::TEXT_ORDER);
}

TEST(Shorthand, ReportsWhatItCannotUse) {
    test::LogWatch log;
    const std::pair<const char*, const char*> cases[] = {
        {R"(["ui:coin", 0, 0, "Middle"])", "expected an anchor"},
        {R"(["ui:coin", 0, 0, 8, 8, 5])", "an order follows the anchor"},
        {R"(["ui:coin", "C"])", "expected the x"},
        {R"("ui:coin")", "expected a list"},
        {R"(["ui:nothing", 0, 0, 8])", "unknown sprite"}};
    for (const auto& [line, error] : cases) {
        // Parsed for its error alone; the result is not used.
        Authored<ui::Image::InspectorParams2>(line);
        EXPECT_TRUE(log.TakeError(error)) << line;
    }
}

}  // namespace
