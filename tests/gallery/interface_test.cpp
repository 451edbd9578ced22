/*
 * Lays out the interface kit on a bare screen, without a run or a menu, and photographs it. The
 * fixture starts the services, then a stage with one screen; the tests feed that screen with
 * parameters written as JSON text, in the same form that authored data uses. Positions are plain
 * numbers shared between the helper methods, so panels, words and controls only fit together when
 * they are changed together.
 */
#include "support/interface.h"

#include <gtest/gtest.h>

#include "menu/widgets/widget_badge.h"
#include "menu/widgets/widget_timer_button.h"
#include "support/gallery.h"
#include "support/saved_game_reply.h"
#include "support/screen_stage.h"
#include "support/services.h"

namespace {

using test::Authored;
using ImageLine = ui::Image::InspectorParams2;

class Kit : public testing::Test {
protected:
    // The gallery member already exists when this body runs. The services are started before the
    // stage that is built on them.
    Kit() {
        test::StartServices();
        stage = &test::ScreenStage::Create();
        screen = &stage->screen();
    }

    // Adds the outer brackets, so the text is a bare comma-separated list. An element may be a
    // lone style name or an array with a position: "$backdrop.night", ["$strip", 0, -4, 1024, 52,
    // "T"] gives two records.
    template <class T>
    static std::vector<T> Lines(const std::string& lines) {
        return Authored<std::vector<T>>("[" + lines + "]");
    }

    // The backdrop comes first and the pieces that lie on a card come after it. The four cards
    // stand at x 80, 198, 316 and 434, 118 apart; CreateWords uses the same values for the
    // discount, the prices and "Owned", so moving a card means moving those too.
    void CreatePanels() {
        screen->CreateImages(Lines<ImageLine>(R"(
            "$backdrop.night", ["$strip", 0, -4, 1024, 52, "T"], ["$header", 0, 0, 360, 64, "T"],
            ["$plate", 16, 6, 130, 34], ["$plate", 156, 6, 110, 34], ["$plate", 16, 6, 110, 34, "TR"],
            ["ui:energy", 96, 5, 36, 36, "TR"],
            ["$window", -256, 2, 480, 410, "C"], ["$panel", 250, -58, 492, 200, "C"],
            ["$card", 80, 128, 112, 150, "C"], ["$card.selected", 198, 128, 112, 150, "C"],
            ["$card.gain", 316, 128, 112, 150, "C"], ["$card.locked", 434, 128, 112, 150, "C"],
            ["ui:rays", 198, 108, 108, 108, "C"], ["ui:grenade", 80, 108, "C"], ["ui:cup_gold", 198, 108, "C"],
            ["ui:kit", 316, 108, "C"], ["ui:weapon", 434, 108, "C", "$locked"], ["ui:lock", 434, 172, 36, 36, "C"],
            ["$ribbon.red", 80, 58, 100, 28, "C"], ["$inset", -256, 126, 420, 96, "C"],
            ["ui:divider", -256, -4, 420, 4, "C"], ["$row", -256, 40, 420, 44, "C"])"));
    }

    void CreateWords() {
        screen->CreateTexts(Lines<ui::StaticText::InspectorParams>(R"(
            ["The kit", "Head", 0, 28, "T/C"], ["Level complete", "Head", -256, -167, 40, "C"],
            ["New record!", "BigText_Yellow", -256, -90, "C"], ["-50%", "Buttons", 80, 58, 20, "C"],
            ["Reach the shelter in 1,200 m.", -256, -36, "C"], ["Zombies killed", "Default_Yellow", -450, 40, "C/L"],
            ["Mission done", "Default_Green", -450, 102, "C/L"], ["Ends in", -450, 148, 14, "C/L", "$muted"],
            ["Owned", "Buttons", 316, 172, 24, "C", "$green"], ["Sound", "Buttons", 40, -4, "C/L"])"));
        // Contains all ten digits, so each glyph of the number style can be checked in one
        // picture.
        screen->CreateNumber(1234567890, Authored<ui::Number::InspectorParams>(R"(["$digits", -60, 40, "C/R"])"));
        screen->CreateNumber(25, Authored<ui::Number::InspectorParams>(R"(["$digits", 30, 10, "TR"])"));
        // 3725 s is 1 h 2 min 5 s, so hours, minutes and seconds are all different from zero.
        screen->CreateTimer(ks::TimeSpan::FromSeconds(3725),
                            Authored<ui::TimeControl::InspectorParams>(R"(["Buttons", -380, 148, "C/L"])"));
        // The same amount in five looks. The last is written as an object, naming its fields, to
        // set _Insufficient.
        for (const auto& money : Lines<ui::MoneyControl::InspectorParams>(R"(
                [140, 10, "TL/TR"], ["Coins", 260, 10, "TL/TR"], ["Big", "Coins", -64, 126, "C/R"], [80, 172, "C"],
                {"_Pos": [198, 172, "C"], "_Type": "Coins", "_Insufficient": true})")) {
            screen->CreateMoney(2450, money);
        }
    }

    void CreateControls() {
        for (const auto& button : Lines<ui::TextButton::InspectorParams2>(R"(
                "$button.back", ["$button.main", "Play", "ui:play", 16, 12, 220, 68, "BR"],
                ["$button.plain", "Shop", "ui:shop", 116, 16, 140, 56, "BL"], ["$button.danger", "Quit", 268, 16, 100, 56, "BL"],
                ["$button.gain", "Buy", 380, 16, 90, 56, "BL"], ["$button.disabled", "Max", 482, 16, 90, 44, "BL"],
                ["$round.plain", "", "ui:gear", 584, 16, "BL"], ["$round.social", "", "ui:share", 650, 16, "BL"],
                ["$round.gain", "", "ui:plus", 716, 16, "BL"], ["$round.danger", "", "ui:close", -26, -193, 52, 52, "C"])")) {
            screen->CreateButton(button, "pressed");
        }
        const auto tabs = Lines<ui::Tab::InspectorParams>(R"(
            ["$tab", "Weapons", "ui:weapon", 108, -180, 150, 48, "C"], ["$tab", "Suits", "ui:suit", 260, -180, 150, 48, "C"],
            ["$tab", "Bank", 398, -180, 120, 48, "C"])");
        // Compares addresses to select the first tab alone. The loop variable has to stay a
        // reference: a copy would have its own address and no tab would be selected.
        for (const auto& tab : tabs) screen->CreateTab(tab, "tab")->SetSelected(&tab == &tabs.front());
        float value = 0;
        for (const auto& bar : Lines<ui::Progress::InspectorParams>(R"(
                ["$bar.red", 140, -112, 200, 28, "C"], ["$bar.green", 140, -72, 200, 20, "C"], ["$bar.blue", 140, -44, 200, 16, "C"])")) {
            // The value grows with each bar, to 0.3, 0.6 and 0.9. A fourth bar would come out at
            // 1.2.
            screen->CreateProgress(bar)->SetValue(value += 0.3F);
        }
        screen->CreateSlider(Authored<ui::Slider::InspectorParams>(R"(["$slider", 240, -4, "C"])"), "slid")
            ->SetValue(0.6F);
        // One box is checked and the next is left alone, to show both states.
        screen->CreateCheckBox(Authored<ui::CheckBox::InspectorParams>(R"(["$check", 400, -4, "C"])"), "checked")
            ->SetChecked(true);
        screen->CreateCheckBox(Authored<ui::CheckBox::InspectorParams>(R"(["$check", 450, -4, "C"])"), "checked");
    }

    void CreateWidgets() {
        screen->CreateWidget(engine::Resources::Load<Widget_Badge>("Widgets/Badge"),
                             Authored<ui::InspectorPos>(R"([232, 52, "BL", 30])"), 3);
        screen->CreateWidget(engine::Resources::Load<Widget_TimerButton>("Widgets/TimerButton"),
                             Authored<ui::InspectorPos>(R"([370, -88, "C"])"), ks::TimeSpan::FromHours(5), "offer");
    }

    // First of the members, so it is built before the stage and outlives the two references.
    test::Gallery game;
    engine::Ref<test::ScreenStage> stage;
    engine::Ref<ui::Screen> screen;
};

// Panels come first, as the other three methods place their pieces on top of them.
TEST_F(Kit, Controls) {
    CreatePanels();
    CreateWords();
    CreateControls();
    CreateWidgets();
    game.Picture("screen_kit");
}

// Shows the atlas icons in a grid. Thirteen columns 76 apart run from x -456 to 456, centred on
// the panel, and its height of 540 has room for six rows.
TEST_F(Kit, Icons) {
    constexpr int COLUMNS = 13;
    constexpr int STEP = 76;
    screen->CreateImages(Lines<ImageLine>(R"("$backdrop.night", ["$panel", 0, 0, 1020, 540, "C"])"));
    const auto first = Authored<ui::InspectorPos>(R"([-456, -200, "C"])");
    int index = 0;
    for (const auto& [name, sprite] : engine::Resources::Load<engine::Atlas>("atlases/ui")->sprites()) {
        // Sized(0, 0) must yield the sprite's own size, because the next line keeps only icons of
        // 64 by 64.
        const auto icon = ui::Style_Image{sprite}.Sized(0, 0);
        // Also drops card and round pieces by name. A skipped sprite does not advance index, so
        // the grid has no holes.
        if (icon._Width != 64 || icon._Height != 64 || name.starts_with("card") || name.starts_with("round")) continue;
        // Index 14, for example, goes to column 1 of row 1, a shift of 76 both ways.
        screen->CreateImage(icon, first.Moved(index % COLUMNS * STEP, index / COLUMNS * STEP));
        ++index;
    }
    game.Picture("screen_kit_icons");
}

// The pictures build on one screen, so their order matters: the backdrop is taken before a window
// covers it, and the wait window is removed before the next one opens.
TEST_F(Kit, Dialogs) {
    screen->CreateImage(Authored<ImageLine>(R"("$backdrop.city")"));
    game.Picture("screen_kit_backdrop");
    screen->CreateYesNoDialog("Do you sure you want to", "quit the game?", "exitGame_screen");
    game.Picture("window_yes_no");
    screen->CreateNoEnoughCashDialog();
    game.Picture("window_ok");
    screen->DestroyDialog();
    screen->CreateWaitWindow();
    game.Picture("window_wait");
    screen->DestroyWaitWindow();
    screen->CreateCloudSynkWindow(test::SavedGameReply({.rank = 12, .time = "1 Mar 2026 21:40"}));
    game.Picture("window_cloud_sync");
}

TEST_F(Kit, FadingList) {
    screen->CreateImages(Lines<ImageLine>(R"("$backdrop.night", ["$panel", 0, 0, 560, 440, "C"])"));
    // Scrolling and fading are set for a whole layer, so the list gets one of its own; the
    // backdrop and panel stay put.
    const auto list = stage->layers().CreateLayer("list", ui::RenderLayer::Layer1);
    list->SetShader(Renderer2D::FADE_SHADER);
    const ui::Rect window = ui::UI::CalcRect(Authored<ui::InspectorRect>(R"([0, 0, 500, 320, "C"])"));
    // Three windows high, 960, which holds the 16 rows: the last starts at 900 and ends at 954.
    const ui::RectHelper content(list, {0, 0, window.width, 3 * window.height});
    for (int i = 0; i < 16; ++i) {
        const ui::RectHelper row = content.Inside({ui::InspectorPos{0, 60 * i}, 500, 54});
        row.CreateImage(Authored<ImageLine>(R"(["$card"])"));
        row.CreateImage(Authored<ui::Style_Image>(R"("ui:medal")"),
                        Authored<ui::InspectorRect>(R"([12, 0, 60, 40, "L"])"));
        row.CreateNumber(9000 - 350 * i, Authored<ui::Number::InspectorParams>(R"(["$digits", 20, 0, "R"])"));
    }
    list->SetFadeEdges(window, 40);
    list->SetScroller(content.rect(), window, 0.4F);
    // Possible only after SetScroller. At 200 the window shows 200 to 520 of the content, cutting
    // through the rows at 180 and 480, so both faded edges have something to fade.
    list->scroller()->SetXY(0, 200);
    game.Picture("screen_kit_list");
}

}  // namespace
