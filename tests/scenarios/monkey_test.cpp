#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "account/account.h"
#include "core/app.h"
#include "support/bot.h"
#include "support/menu.h"
#include "ui/layer.h"

namespace test {
namespace {

constexpr int USUAL_ACTS = 2500;

/// Does what no player would, in any order: the game must neither crash nor log an error.
class Monkey {
public:
    Monkey(GameHarness& game, unsigned seed) : m_game(game), m_bot(game), m_random(seed) {}

    void Act() {
        const int roll = Below(100);
        if (roll < 50) return m_game.Tap(AnyControl());
        if (roll < 58) return m_game.Tap(AnyPoint());
        if (roll < 72) return Swipe();
        if (roll < 78) return TapWithTwoFingers();
        if (roll < 81) return m_game.PressBack();
        if (roll < 82) return m_game.LeaveFor(Below(4000));
        if (roll < 83) return m_game.MoveClock(std::chrono::hours(Below(40) - 10));
        if (roll < 85) return Stall();
        Bot::playing() ? m_bot.Play(Below(20)) : m_game.Step(Below(40));
    }

private:
    int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    engine::Vec2 AnyPoint() { return {Below(ui::UI::screenWidth()), Below(ui::UI::screenHeight())}; }

    engine::Vec2 AnyControl() {
        std::vector<engine::Vec2> places;
        for (const ui::Layer* layer : ui::Layer::all()) {
            for (const ui::Control* control : layer->controls()) {
                const engine::Vec2 middle = layer->renderer().ToScreen(control->rect().center());
                if (layer->enabled() && control->enabled() && control->event() && ui::UI::screenRect().Contains(middle))
                    places.push_back(middle);
            }
        }
        return places.empty() ? AnyPoint() : places[Below(static_cast<int>(places.size()))];
    }

    void Swipe() {
        const engine::Vec2 from = AnyPoint();
        m_game.Swipe(from, AnyPoint());
    }

    void TapWithTwoFingers() {
        const engine::Vec2 points[] = {AnyControl(), AnyControl()};
        for (const int finger : {0, 1}) m_game.Press(points[finger], finger);
        m_game.Step();
        for (const int finger : {0, 1}) m_game.Release(points[finger], finger);
        m_game.Step();
    }

    void Stall() { m_game.host().Step(0.1 * Below(20)); }

    GameHarness& m_game;
    Bot m_bot;
    std::mt19937 m_random;
};

using Monkeys = testing::TestWithParam<int>;

/// KESTROW_MONKEY_ACTS makes it a long run.
TEST_P(Monkeys, BreakNothing) {
    const char* acts = std::getenv("KESTROW_MONKEY_ACTS");
    GameHarness game({.seed = static_cast<std::uint64_t>(GetParam())});
    LaunchToMenu(game, GetParam() % 4 == 0 ? Profile::Fresh : Profile::MidGame);
    if (GetParam() % 2 == 1) App::account().AddMoney({500'000, 5000});

    Monkey monkey(game, GetParam());
    for (int left = acts ? std::atoi(acts) : USUAL_ACTS; left > 0 && !HasFailure(); --left) monkey.Act();
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(0, 6));

}  // namespace
}  // namespace test
