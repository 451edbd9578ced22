// Measures the real game in its heaviest level, played by the bot, and the frames that take the costliest replies it
// could be sent, and prints "name: number" for each budget.
// With --sceneries it measures only the triangles and draw calls, in the hardest level of each scenery.
//
//   bench [--sceneries]

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "account/account.h"
#include "core/app.h"
#include "core/json/json_data.h"
#include "engine/assets/resources.h"
#include "engine/authoring/field_list.h"
#include "engine/base/enum_names.h"
#include "engine/render/graphics.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "online/server/game_server.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"
#include "platform/config.h"
#include "support/bot.h"
#include "support/campaign.h"
#include "support/costly_json.h"
#include "support/game_server.h"
#include "support/menu.h"
#include "support/run.h"

namespace {

using Samples = std::vector<double>;

/// The heaviest level to draw: the sewer's last, whose crossroads open four vaults at once (`--sceneries` compares).
constexpr const char* LEVEL = "Levels/Park/level24";
constexpr int ALL_LEVELS = 40;
constexpr std::size_t SAMPLED_FRAMES = 1500;
constexpr std::size_t SAMPLED_FRAMES_A_SCENERY = 1800;  // half a minute of play: junctions and turns come by

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void Report(const char* name, double value) { fmt::print("{}: {:.2f}\n", name, value); }

double TimedStart(test::GameHarness& game, const std::string& level = LEVEL) {
    test::ShowScreen(game, MenuScreen::Main);
    test::GearUp(ALL_LEVELS);
    return Milliseconds([&] { test::StartRun(game, level); });
}

/// The most triangles and draw calls of any frame while the bot plays `level`, which has begun.
engine::DrawStats MeasureDrawing(test::GameHarness& game, const std::string& level, std::size_t frames) {
    engine::DrawStats most;
    test::Bot bot(game);
    for (std::size_t i = 0; i < frames; ++i) {
        if (!test::Bot::playing()) TimedStart(game, level);
        bot.Act();
        game.host().StepAndDraw();
        most.triangles = std::max(most.triangles, engine::Graphics::stats().triangles);
        most.drawCalls = std::max(most.drawCalls, engine::Graphics::stats().drawCalls);
    }
    return most;
}

/// Each scenery in the last ordinary level that runs in it, where the most zombies come, or else in an event.
void MeasureSceneries(test::GameHarness& game) {
    using Scene = ks::GeneratedLevel::Scene;
    for (const Scene scene : {Scene::City_Night, Scene::City_Day, Scene::Overpass, Scene::Park, Scene::Canalization,
                              Scene::Roofs, Scene::NightRoad, Scene::Dump}) {
        std::string hardest;
        for (const test::CampaignLevel& level : test::LevelsWithAnEnd()) {
            const bool event = level.path.starts_with("Levels/Events/");
            if (engine::Resources::Load<LevelDesc>(level.path)->_GeneratedLevel->_Scene == scene &&
                (hardest.empty() || !event))
                hardest = level.path;
        }
        TimedStart(game, hardest);
        const engine::DrawStats most = MeasureDrawing(game, hardest, SAMPLED_FRAMES_A_SCENERY);
        const std::string name = engine::EnumName(scene);
        Report(("triangles_max_" + name).c_str(), most.triangles);
        Report(("draw_calls_max_" + name).c_str(), most.drawCalls);
    }
}

/// The bot's own frames lie between the measured ones, so that its thinking is not counted.
void MeasureFrames(test::GameHarness& game) {
    Samples simulated, whole;
    engine::DrawStats most;
    test::Bot bot(game);
    while (whole.size() < SAMPLED_FRAMES) {
        if (!test::Bot::playing()) TimedStart(game);
        bot.Act();
        simulated.push_back(Milliseconds([&] { game.Step(); }));
        whole.push_back(Milliseconds([&] {
            game.host().StepAndDraw();
            engine::Graphics::ReadPixels();  // waits until the picture is finished
        }));
        most.triangles = std::max(most.triangles, engine::Graphics::stats().triangles);
        most.drawCalls = std::max(most.drawCalls, engine::Graphics::stats().drawCalls);
    }
    Report("sim_ms_median", Percentile(simulated, 0.5));
    Report("sim_ms_p99", Percentile(simulated, 0.99));
    Report("frame_ms_median", Percentile(whole, 0.5));
    Report("frame_ms_p99", Percentile(whole, 0.99));
    Report("triangles_max", most.triangles);
    Report("draw_calls_max", most.drawCalls);
}

double MeasureGrowth(test::GameHarness& game) {
    double settled = 0;
    for (int cycle = 1; cycle <= 50; ++cycle) {
        TimedStart(game);
        test::Bot(game).Play(3);
        game.host().StepAndDraw();
        if (cycle == 5) settled = ResidentMegabytes();
    }
    return ResidentMegabytes() - settled;
}

/// The game server of the replies below, which answers every upload with the reply it is given.
class ReplyingServer {
public:
    explicit ReplyingServer(test::GameHarness& game) : m_game(game) {
        m_server.AddUser(test::GameServer::PLAYER, "Sam", "Reed");
        // No social network: the tournaments' players would each be asked for a name and a picture.
        engine::Read(platform::Config::current(),
                     engine::AuthoredValue(test::GameServer::Json{{"gameServer", m_server.url()}}, "the bench:"));
        ks::GameServer_Azure::SetAuth("facebook", std::string("token-") + test::GameServer::PLAYER);
    }

    /// The longest frame from the upload's going until the game has taken `reply` in: the main thread's share of it.
    double LongestFrameTaking(std::string reply) {
        m_server.SetMischief([reply = std::move(reply)](const test::GameServer::Request& request) {
            return request.target.starts_with("/api/") ? std::optional(test::GameServer::Reply{.body = reply})
                                                       : std::nullopt;
        });
        ks::GameServerHelper::DropConnectionTimer();
        const auto upload = ks::GameServerHelper::SendGameData(false);
        while (upload->status() == ks::GameServer_Azure::RequestStatus::Pending) m_game.Step();  // logs in, sends
        double longest = 0;
        const auto measure = [&] { longest = std::max(longest, Milliseconds([&] { m_game.Step(); })); };
        while (upload->status() == ks::GameServer_Azure::RequestStatus::WaitForResponse) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            measure();
        }
        for (int i = 0; i < 3; ++i) measure();  // the tournaments and the friends take it in a frame after
        (void)m_game.log().TakeError("RESPONSE:data error");  // for the text past the reader's limits
        return longest;
    }

private:
    test::GameHarness& m_game;
    test::GameServer m_server;
};

/// As many friends as a reply may bring, each with a score, whom the game takes in one by one.
std::string FriendsReply() {
    std::string reply = R"({"playerScores":[)";
    for (int i = 0; reply.size() < ks::JsonData::MAX_LENGTH - 100 && i < ks::JsonData::MAX_VALUES / 6 - 1; ++i) {
        reply += fmt::format(R"({}{{"provider":"facebook","id":"{}","scores":{{"marathon":{}}}}})", i ? "," : "",
                             100'000'000'000'000 + i, i);
    }
    return reply + "]}";
}

/// The main thread's share of the costliest replies within the reader's limits, whatever their shape: the median of
/// a few of each of the widest objects, the most of them, keys that crowd the table of an object's members, the reply
/// that once held the game for seconds, and the most friends. The web worker reads them; the frames that take them in
/// are measured.
double MeasureWorstReply(ReplyingServer& server) {
    std::vector<std::string> keys;
    for (int i = 0; i < ks::JsonData::MAX_MEMBERS; ++i) keys.push_back(std::to_string(i));
    const int wide = ks::JsonData::MAX_MEMBERS + 1;
    const std::string replies[] = {
        test::FilledToTheLimits(test::ObjectOf(keys), wide),
        test::FilledToTheLimits(R"({"a":0,"b":0})", 3),
        test::FilledToTheLimits(test::ObjectOf(test::KeysThatCrowd(ks::JsonData::MAX_MEMBERS, wide - 1)), wide),
        test::WideObjects(8 << 20),
        FriendsReply(),
    };
    double worst = 0;
    for (const std::string& reply : replies) {
        Samples frames;
        for (int i = 0; i < 9; ++i) frames.push_back(server.LongestFrameTaking(reply));
        worst = std::max(worst, Percentile(frames, 0.5));
    }
    return worst;
}

/// A running tournament of `count` players from `first` on, the signed-in one among them when `joined`.
std::string TournamentReply(int first, int count, bool joined) {
    using Json = test::GameServer::Json;
    Json cup = test::GameServer::Tournament("tournament_distance");
    cup["joined"] = joined;
    Json& players = cup["players"] = Json::array();
    if (joined) players.push_back({{"id", std::string("Facebook_") + test::GameServer::PLAYER}, {"score", 1}});
    for (int i = first; i < first + count; ++i) {
        players.push_back({{"id", fmt::format("Facebook_{}", 100'000'000'000'000 + i)}, {"score", i * 7919 % 100'000}});
    }
    return Json{{"multiplayer", {{"tournaments", {{"cup", cup}}}}}}.dump();
}

/// The longest frame that takes a reply of 18,000 new players into a joined tournament of 4,000.
double MeasureTournamentReply(ReplyingServer& server) {
    constexpr int JOINED = 4'000;
    constexpr int BROUGHT = 18'000;
    server.LongestFrameTaking(TournamentReply(0, JOINED - 1, true));
    ks::Multiplayer::SetJoinedTournament("cup");  // as the social screen does once the join is taken
    return server.LongestFrameTaking(TournamentReply(JOINED, BROUGHT, true));
}

}  // namespace

int main(int argc, char** argv) {
    bool sceneries = false;
    CLI::App arguments(
        "Measures the real game in its heaviest level, played by the bot, and prints \"name: number\" "
        "for each budget.",
        "bench");
    arguments.add_flag("--sceneries", sceneries,
                       "Measure only the most triangles and draw calls, in the hardest level of each scenery");
    CLI11_PARSE(arguments, argc, argv);

    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    game.host().StepAndDraw();
    if (sceneries) {
        MeasureSceneries(game);
        return 0;
    }
    const double load = TimedStart(game) + Milliseconds([&] { game.host().StepAndDraw(); });
    MeasureFrames(game);
    Report("level_load_ms", load);

    const double growth = MeasureGrowth(game);

    test::PlayToTheEnd();
    Samples saves;
    for (int i = 0; i < 20; ++i) saves.push_back(Milliseconds([] { App::account().Save(); }));
    Report("save_ms", Percentile(saves, 0.5));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    Report("rss_growth_mb", growth);
    ReplyingServer server(game);
    Report("json_worst_reply_ms", MeasureWorstReply(server));
    Report("tournament_reply_ms", MeasureTournamentReply(server));
}
