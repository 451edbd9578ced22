#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "account/account.h"
#include "core/app.h"
#include "core/constants.h"
#include "engine/base/enum_names.h"
#include "engine/host/time.h"
#include "platform/system_card.h"
#include "support/bot.h"
#include "support/case_clock.h"
#include "support/game_server.h"
#include "support/menu.h"
#include "support/results.h"
#include "support/run.h"
#include "ui/layer.h"

namespace test {
namespace {

constexpr int USUAL_FRAMES = 20'000;
/// Far beyond an act and a way home, even under the sanitizers: longer means a hang.
constexpr std::chrono::seconds MOST_SECONDS_FOR_AN_ACT{120};
/// The monkey that starts on an empty data folder, at the logo; the others start on the menu with a profile.
constexpr int FIRST_LAUNCH = 6;
/// The monkey whose game talks to a loopback server with friends and a tournament.
constexpr int ONLINE = 5;
/// How often the monkey stops and checks that it can still get home.
constexpr int ACTS_BETWEEN_ESCAPES = 200;
/// What a player may need to get home from anywhere: through a pause, a window or two and a loading screen, and past
/// the longest wait for a server, which ends by itself.
constexpr int MOST_ESCAPE_STEPS = 40;
constexpr int ESCAPE_STEP_FRAMES = 60;
static_assert(MOST_ESCAPE_STEPS * ESCAPE_STEP_FRAMES / 60 > ks::Constants::waitMultiplayerJoinTime() + 5);

/// Does what no player would, in any order: the game must neither crash nor log an error.
class Monkey {
public:
    Monkey(GameHarness& game, unsigned seed) : m_game(game), m_bot(game), m_random(seed) {}

    /// As a lost player would get home: a control that closes, goes back or goes on; where there is none, the back
    /// key, and by turns a touch anywhere, since a screen may wait for a touch on its scene, as the daily challenge's
    /// prize waits for a zombie to be picked. True once the map or the main menu is up with nothing over it.
    bool Escape() {
        // Counted apart from the steps: the back key may open a window, the asking to quit, whose close is a way.
        int blind = 0;
        for (int step = 0; step < MOST_ESCAPE_STEPS; ++step) {
            if (AtHome()) return true;
            // A system card takes every touch, and the back key closes it.
            const bool card = platform::SystemCard::shown();
            const std::vector<engine::Vec2> ways =
                card ? std::vector<engine::Vec2>() : ControlsWhere(LeavesTheScreen, true);
            if (!ways.empty()) {
                m_game.Tap(PickOr(ways, AnyPoint()));
            } else if (card || blind++ % 2 == 0) {
                m_game.PressBack();
            } else {
                m_game.Tap(AnyPoint());
            }
            m_game.Step(ESCAPE_STEP_FRAMES);
        }
        return AtHome();
    }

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

    /// For a failure message: the state, the screen and what could be pressed.
    static std::string Where() {
        std::string where = fmt::format("state {}{}", engine::EnumName(App::state()),
                                        platform::SystemCard::shown() ? ", under a system card" : "");
        if (App::onMenu()) {
            const auto current = menu().currentScreen();
            where += fmt::format(", screen {}{}{}{}", engine::EnumName(menu().screenType()),
                                 current && current->dialogPresent() ? " under a dialog" : "",
                                 current && current->customWindowPresent() ? " under a window" : "",
                                 current && current->waitWindowPresent() ? " waiting" : "");
        }
        for (const ui::Layer* layer : ui::Layer::all()) {
            for (const ui::Control* control : layer->controls()) {
                if (layer->enabled() && control->enabled() && control->event())
                    where += ", " + control->event()->name();
            }
        }
        return where;
    }

private:
    /// From 0 up to, not with, `limit`; 0 when there is no room, as on a screen not laid out yet.
    int Below(int limit) { return limit > 0 ? static_cast<int>(m_random() % static_cast<unsigned>(limit)) : 0; }
    engine::Vec2 AnyPoint() { return {Below(ui::UI::screenWidth()), Below(ui::UI::screenHeight())}; }

    engine::Vec2 AnyControl() {
        return PickOr(ControlsWhere([](std::string_view) { return true; }), AnyPoint());
    }

    /// The middles of the enabled controls on the screen whose event's name passes `wanted`.
    static std::vector<engine::Vec2> ControlsWhere(const std::function<bool(std::string_view)>& wanted,
                                                   bool reachableOnly = false) {
        std::vector<engine::Vec2> places;
        for (const ui::Layer* layer : reachableOnly ? ReachableLayers() : ui::Layer::all()) {
            for (const ui::Control* control : layer->controls()) {
                const engine::Vec2 middle = layer->renderer().ToScreen(control->rect().center());
                if (layer->enabled() && control->enabled() && control->event() &&
                    ui::UI::screenRect().Contains(middle) && wanted(control->event()->name()))
                    places.push_back(middle);
            }
        }
        return places;
    }

    /// The layers that a touch may reach, as the layer manager offers it: the topmost first, down to an opaque one.
    static std::vector<ui::Layer*> ReachableLayers() {
        std::vector<ui::Layer*> layers;
        std::ranges::copy_if(ui::Layer::all(), std::back_inserter(layers), &ui::Layer::enabled);
        std::ranges::stable_sort(layers, [](const ui::Layer* a, const ui::Layer* b) { return a->IsAbove(*b); });
        const auto wall = std::ranges::find_if(layers, &ui::Layer::opaque);
        if (wall != layers.end()) layers.erase(std::next(wall), layers.end());
        return layers;
    }

    engine::Vec2 PickOr(const std::vector<engine::Vec2>& places, engine::Vec2 fallback) {
        return places.empty() ? fallback : places[Below(static_cast<int>(places.size()))];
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

    static bool LeavesTheScreen(std::string_view event) {
        static constexpr std::string_view WORDS[] = {"close", "continue", "back", "cancel", "exit",
                                                     "skip",  "destroy",  "map",  "menu"};
        std::string name(event);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        return std::ranges::any_of(WORDS, [&](std::string_view word) { return name.find(word) != std::string::npos; });
    }

    static bool AtHome() {
        if (!App::onMenu() || platform::SystemCard::shown()) return false;
        const MenuScreen screen = menu().screenType();
        const auto current = menu().currentScreen();
        return (screen == MenuScreen::Main || screen == MenuScreen::Map) && current && !current->anyWindowPresent();
    }

    GameHarness& m_game;
    Bot m_bot;
    std::mt19937 m_random;
};

using Monkeys = testing::TestWithParam<int>;

/// Each monkey starts from a profile of its own: just out of the tutorial (0, 4), some evenings in (2), the same
/// with a fortune (1, 3), that online (5), or nothing at all (6). KESTROW_MONKEY_FRAMES makes it a long run, and
/// KESTROW_MONKEY_SEED_BASE moves it to other seeds.
TEST_P(Monkeys, BreakNothingAndAlwaysFindTheWayHome) {
    const int seed = GetParam() + CountFromEnvironment("KESTROW_MONKEY_SEED_BASE", 0);
    std::optional<GameServer> server;
    if (GetParam() == ONLINE) {
        server.emplace();
        server->Populate();
        server->Connect(GameServer::PLAYER);
    }
    GameHarness game({.seed = static_cast<std::uint64_t>(seed)});
    game.log().AllowError(PIT_WHILE_IMMORTAL);  // a monkey that gets up may do so before a pit
    std::string start = "an empty data folder";
    if (GetParam() == FIRST_LAUNCH) {
        game.Launch();
    } else {
        const bool fresh = GetParam() % 4 == 0;
        const bool rich = GetParam() % 2 == 1;
        LaunchToMenu(game, fresh ? Profile::Fresh : Profile::MidGame);
        if (rich) App::account().AddMoney({500'000, 5000});
        start = fmt::format("{}{}{}", fresh ? "fresh" : "mid-game", rich ? ", rich" : "", server ? ", online" : "");
    }

    Monkey monkey(game, static_cast<unsigned>(seed));
    const std::int64_t first = engine::Time::frameCount();
    const std::int64_t end = first + CountFromEnvironment("KESTROW_MONKEY_FRAMES", USUAL_FRAMES);
    CaseClock clock(MOST_SECONDS_FOR_AN_ACT);
    for (int act = 1; engine::Time::frameCount() < end && !HasFailure(); ++act) {
        clock.Start(fmt::format("act {} of the monkey with seed {}", act, seed));
        monkey.Act();
        if (act % ACTS_BETWEEN_ESCAPES == 0) {
            ASSERT_TRUE(monkey.Escape()) << "stuck after act " << act << ", seed " << seed << ": " << Monkey::Where();
        }
    }
    clock.Stop();
    EXPECT_TRUE(monkey.Escape()) << "stuck at the end, seed " << seed << ": " << Monkey::Where();
    std::printf("[soak] monkey frames, seed %d from %s: %lld\n", seed, start.c_str(),
                static_cast<long long>(engine::Time::frameCount() - first));
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(0, FIRST_LAUNCH + 1));

/// The prize of the daily challenge has no control until a zombie on its scene is picked, and ignores the back key.
TEST(MonkeyWayHome, LeadsFromAScreenThatWaitsForATouchOnItsScene) {
    GameHarness game;
    LaunchToMenu(game, Profile::MidGame);
    ShowReward(game);
    ASSERT_EQ(menu().screenType(), MenuScreen::Reward);
    Monkey monkey(game, 1);
    EXPECT_TRUE(monkey.Escape()) << Monkey::Where();
}

}  // namespace
}  // namespace test
