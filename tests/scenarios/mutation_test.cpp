#include <gtest/gtest.h>
#include <httplib.h>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "account/preferences/saved_text.h"
#include "account/save_cipher_settings.h"
#include "core/app.h"
#include "core/app/remote_data.h"
#include "core/data/array.h"
#include "core/data/zip.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/authoring/field_list.h"
#include "online/ads/ad_manager.h"
#include "online/server/game_server.h"
#include "online/server/game_server_helper.h"
#include "online/social/facebook.h"
#include "platform/config.h"
#include "support/case_clock.h"
#include "support/game_harness.h"
#include "support/game_server.h"
#include "support/mutator.h"
#include "support/services.h"
#include "ui/fonts.h"

// Spoilt inputs for every reader of outside data. Each case must end, without a crash or a sanitizer's report, within
// its time limit; what the game makes of it is its own affair, so every error line is allowed.
// KESTROW_MUTATIONS sets the number of cases of each kind, and KESTROW_MUTATION_SEED moves them to other seeds.

namespace test {
namespace {

using Status = ks::GameServer_Azure::RequestStatus;

constexpr int USUAL_CASES = 60;
constexpr std::chrono::seconds CASE_LIMIT{30};

class Mutations : public testing::Test {
protected:
    Mutations() : cases(CountFromEnvironment("KESTROW_MUTATIONS", USUAL_CASES)) {
        game.log().AllowError("");
        std::fflush(nullptr);
    }

    /// Runs `play` for `cases` seeds, each under the clock, and says how many it ran.
    void Run(const std::string& kind, const std::function<void(std::uint64_t seed)>& play) {
        int ran = 0;
        for (; ran < cases && !HasFatalFailure(); ++ran) {
            const std::uint64_t seed = CaseSeed(ran);
            clock.Start(fmt::format("{} case {} (seed {})", kind, ran, seed));
            play(seed);
            clock.Stop();
            ++done;
        }
        std::printf("[soak] cases mutated, %s: %d\n", kind.c_str(), ran);
    }

    /// Runs `feed` on spoilt copies of `good`.
    void Feed(const std::string& kind, const std::string& good, const std::function<void(const std::string&)>& feed) {
        Run(kind, [&](std::uint64_t seed) { feed(Mutator(seed).Mutate(good)); });
    }

    std::uint64_t CaseSeed(int number) const {
        return static_cast<std::uint64_t>(CountFromEnvironment("KESTROW_MUTATION_SEED", 0)) * 1'000'000 +
               static_cast<std::uint64_t>(number);
    }

    const int cases;
    int done = 0;
    GameHarness game;
    CaseClock clock{CASE_LIMIT};
};

/// The printable form of a save around a text of entries that may be anything at all.
std::string PackEntries(const std::string& json, const ks::Rijndael& cipher) {
    const auto zipped = ks::Zip::Compress(ks::utils::Array::StringToBytes(json));
    const auto payload = zipped ? cipher.Encrypt(*zipped, ks::PP) : std::nullopt;
    if (!payload) return {};
    std::string text((payload->size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), payload->data(), static_cast<int>(payload->size()));
    return "[fmt=02]" + text;
}

/// The entries of a save as the game writes them.
std::string EntriesOf(const ks::PreferenceMap& map) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [key, value] : map.entries()) {
        nlohmann::ordered_json held;
        std::visit(
            [&held]<class T>(const T& kind) {
                if constexpr (!std::is_same_v<T, std::monostate>) held = kind;
            },
            value);
        entries.push_back({{"k", key}, {"v", held}});
    }
    return entries.dump();
}

/// A cloud save or a damaged disk: the whole text spoilt; a sound text around spoilt entries; or readable entries
/// whose values are of the wrong kind or out of any range. All go through the load that a cloud save takes.
TEST_F(Mutations, SavedProfiles) {
    StartServices();
    App::account().AddMoney({1234, 56});
    App::account().Save();
    const std::string good = App::prefs().data();
    const ks::Rijndael cipher(ks::SLT, ks::VCT);
    const ks::PreferenceMap entries = ks::SavedText::Decode(good, cipher, ks::PP).value();

    Feed("saved text", good, [&](const std::string& spoilt) { App::Reload(spoilt); });

    ASSERT_TRUE(App::Reload(PackEntries(EntriesOf(entries), cipher))) << "the entries are packed wrongly";
    Feed("saved entries", EntriesOf(entries), [&](const std::string& spoilt) {
        App::Reload(PackEntries(spoilt, cipher));
        game.Step();
    });

    Run("saved values", [&](std::uint64_t seed) {
        Mutator mutator(seed);
        ks::PreferenceMap map = entries;
        const std::vector<ks::PreferenceMap::Value> strange = {{},
                                                               true,
                                                               std::int32_t{-1},
                                                               std::int32_t{2'147'483'647},
                                                               std::int64_t{-9'223'372'036'854'775'807 - 1},
                                                               std::int64_t{9'223'372'036'854'775'807},
                                                               1e300,
                                                               -0.5F,
                                                               std::string(),
                                                               std::string(100'000, '9')};
        for (int change = 0; change < 1 + mutator.Below(8); ++change) {
            const auto entry = std::next(map.entries().begin(), mutator.Below(static_cast<int>(map.entries().size())));
            map.Set(entry->first, strange[static_cast<std::size_t>(mutator.Below(std::ssize(strange)))]);
        }
        App::Reload(ks::SavedText::Encode(map, cipher, ks::PP));
        game.Step();
    });
}

/// The studio's data file, read by the news badges, the discounts, the subscriptions and the adverts.
TEST_F(Mutations, RemoteDataFiles) {
    StartServices();
    const std::string good = R"({"news": {"news": 7, "facebook": 3}, "iapsVersion": 2,
        "iaps": [{"id": "rifle", "discount": 30, "price": 700, "showInMM": true}, {"id": "pack", "discount": 50}],
        "subscriptions": {"subs_premium": {"ios": {"prefer": 0.5}, "android": {"prefer": 1}}},
        "ads": {"android": {"ads": {"goodExp": 3, "prob": [0, 0, 1, 1, 1], "priorities": {"videoAds": 1, "other": 0}},
                            "rewardedVideo": {"videoAds": 1}}}})";
    {
        ks::RemoteData reader;
        reader.ParseKSData(good);
        ASSERT_EQ(reader.unreadNewsCount(), 7)
            << "the unspoilt file is not read, so its spoilt copies would prove nothing";
    }
    Feed("remote data", good, [&](const std::string& spoilt) {
        ks::RemoteData reader;
        reader.ParseKSData(spoilt);
        bmor::ads::AdManager::SetAdsParams(spoilt);
        game.Step();
    });
}

/// The baked glyph tables, measured and looked up as a text does.
TEST_F(Mutations, Fonts) {
    for (const char* name : {"fonts/plain", "fonts/buttons", "fonts/golden", "fonts/head"}) {
        const std::string good = engine::Resources::Load<engine::TextAsset>(name)->text();
        const auto read = [](const std::string& text) {
            engine::TextAsset file(text);
            const ks::ui::Fonts::Font font({._FontParams = &file, ._HeightAlignLetters = "HA", ._BakedSize = 40});
            font.CalcTextRect(u"Kestrow: 1,234 ÄÖ \u4e2d\n?");
            for (int code = -1; code < 300; ++code) font.GetGlyph(code);
            return font.Valid('A');
        };
        ASSERT_TRUE(read(good)) << name << " is not read at all, so its spoilt copies would prove nothing";
        Feed(name, good, [&](const std::string& spoilt) { read(spoilt); });
    }
}

/// Stands between the game and the loopback server, and spoils each reply while it is armed.
class SpoilingProxy {
public:
    explicit SpoilingProxy(const std::string& serverUrl)
        : m_server(serverUrl), m_http([this](const LoopbackServer::Request& request) { return Relay(request); }) {}

    const std::string& url() const { return m_http.url(); }
    /// Spoils the replies to requests whose target starts with `prefix`.
    void Arm(std::uint64_t seed, std::string prefix) {
        const std::lock_guard lock(m_mutex);
        m_mutator.emplace(seed);
        m_prefix = std::move(prefix);
    }
    int spoilt() const { return m_spoilt; }
    void Disarm() {
        const std::lock_guard lock(m_mutex);
        m_mutator.reset();
    }

private:
    LoopbackServer::Reply Relay(const LoopbackServer::Request& request) {
        httplib::Client client(m_server);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length" && name != "Connection") headers.emplace(name, value);
        }
        const httplib::Result result = request.method == "POST"
                                           ? client.Post(request.target, headers, request.body, "application/json")
                                           : client.Get(request.target, headers);
        if (!result) return {.status = 502};
        LoopbackServer::Reply reply{.status = result->status, .body = result->body};
        const std::lock_guard lock(m_mutex);
        if (m_mutator && request.target.starts_with(m_prefix)) {
            reply.body = m_mutator->Mutate(reply.body);
            ++m_spoilt;
        }
        return reply;
    }

    std::string m_server;
    std::mutex m_mutex;
    std::optional<Mutator> m_mutator;
    std::string m_prefix;
    std::atomic<int> m_spoilt = 0;
    LoopbackServer m_http;  // last: it must stop before the rest goes
};

/// Every reply of the game server and the social network, in turn: uploads, logins and players' pages.
TEST_F(Mutations, ServerReplies) {
    GameServer server;
    server.Populate();
    SpoilingProxy proxy(server.url());
    GameServer::Json config = server.ConfigFor(GameServer::PLAYER);
    config["gameServer"] = config["tournamentsHost"] = config["social"]["graphUrl"] = proxy.url();
    engine::Read(platform::Config::current(), engine::AuthoredValue(config, "the spoiling proxy:"));
    StartServices();
    ASSERT_TRUE(LogIn(game));
    const std::string token = "token-" + std::string(GameServer::PLAYER);

    // A login needs a request behind it to be seen through; a stranger's page is asked for once.
    const auto upload = [&] {
        ks::GameServerHelper::DropConnectionTimer();
        const auto request = ks::GameServerHelper::SendGameData(true);
        (void)game.WaitForNetwork([&] { return !request || request->status() >= Status::Done; }, 2);
    };
    Run("server reply", [&](std::uint64_t seed) {
        const int kind = done % 3;
        proxy.Arm(seed, kind == 0 ? "/api/" : kind == 1 ? "/login" : "");
        if (kind == 2) {
            const auto player = ks::Facebook::GetPlayerData(fmt::format("{}", 100 + done));
            (void)game.WaitForNetwork([&] { return !player || player->gotPicture(); }, 10);
        } else {
            // Every other login is another user's, so that each case logs in anew.
            ks::GameServer_Azure::SetAuth(ks::GameServer_Azure::PROVIDER, fmt::format("token-{}", 1 + done % 2));
            upload();
        }
        game.Step(3);
        proxy.Disarm();
    });
    EXPECT_GE(proxy.spoilt(), cases / 2) << "the replies did not pass through the proxy";
}

TEST(CaseClock, AbortsACaseThatOverrunsItsLimitAndOnlyThat) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CaseClock clock(std::chrono::seconds(1));
            clock.Start("the slow case");
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        },
        "a hang: the slow case took longer than 1 s");

    CaseClock clock(std::chrono::seconds(1));
    clock.Start("a quick case");
    clock.Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
}

}  // namespace
}  // namespace test
