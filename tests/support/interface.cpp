/*
 * Finds what is on the screen and touches it by position. Every search starts from
 * ControlsOnScreen, which lists the controls afresh with the topmost layer first, so the first
 * match is the one on top. A tap looks up a point, touches it and then runs a few frames.
 */
#include "support/interface.h"

#include <algorithm>
#include <cctype>

#include "ui/layer.h"

namespace test {
namespace {

constexpr int SETTLE_FRAMES = 3;  // an event that is passed on takes a frame for each hop

// The pointers own nothing, so a list must be used up before the game runs another frame.
struct Shown {
    const ui::Layer* layer;
    const ui::ControlBase* control;
    engine::Vec2 middle;
};

std::vector<Shown> ControlsOnScreen() {
    std::vector<const ui::Layer*> layers(ui::Layer::all().rbegin(), ui::Layer::all().rend());
    // The layers come in reversed, and the stable sort keeps that order where neither of two is
    // above the other: the later one in all() goes first.
    std::ranges::stable_sort(layers, [](const ui::Layer* a, const ui::Layer* b) { return a->IsAbove(*b); });
    std::vector<Shown> shown;
    for (const ui::Layer* layer : layers) {
        if (!layer->visible() || layer->renderer().alpha() <= 0) continue;
        for (const auto& control : layer->baseControls()) {
            const engine::Vec2 middle = layer->renderer().ToScreen(control->rect().center());
            // The middle decides: a control half off the screen is left out once its middle is
            // outside.
            if (ui::UI::screenRect().Contains(middle)) shown.push_back({layer, control.get(), middle});
        }
    }
    return shown;
}

std::string Capitals(std::string_view text) {
    std::string capitals(text);
    // A plain char may be negative, for which toupper is undefined.
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

bool TapAndSettle(GameHarness& game, std::optional<engine::Vec2> point) {
    if (!point) return false;
    game.Tap(*point);
    game.Step(SETTLE_FRAMES);
    return true;
}

}  // namespace

std::optional<engine::Vec2> FindControl(std::string_view event, int index) {
    for (const Shown& shown : ControlsOnScreen()) {
        const auto* control = dynamic_cast<const ui::Control*>(shown.control);
        if (!control || !control->enabled() || !shown.layer->enabled()) continue;
        // The count goes down only on a match: with index 1 the first match makes it 0 and the
        // second is returned.
        if (control->event() && control->event()->name() == event && index-- == 0) return shown.middle;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> FindText(std::string_view text) {
    for (const Shown& shown : ControlsOnScreen()) {
        if (Capitals(shown.control->shownText()) == Capitals(text)) return shown.middle;
    }
    return std::nullopt;
}

bool TapControl(GameHarness& game, std::string_view event, int index) {
    return TapAndSettle(game, FindControl(event, index));
}

bool TapText(GameHarness& game, std::string_view text) { return TapAndSettle(game, FindText(text)); }

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Shown& shown : ControlsOnScreen()) {
        if (std::string text = shown.control->shownText(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(ShownTexts(), [wanted = Capitals(part)](const std::string& text) {
        return Capitals(text).find(wanted) != std::string::npos;
    });
}

}  // namespace test
