/*
 * Drives the application through its start-up, menu, intro and level states and checks what each
 * step leaves on screen, in the log and in the scene. The fixture writes small scene files,
 * launches the game on them and then steps it until a wanted state is current. Tests get past the
 * logo by setting what the profile has already seen, which decides between intro, tutorial and
 * menu. Levels are built in code around a probe that records the calls it receives.
 */
#include "core/app.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/loading/faded_overlay.h"
#include "engine/authoring/component_registry.h"
#include "engine/host/device.h"
#include "engine/scene/scene.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "support/game_harness.h"

namespace ks {
namespace {

using engine::Scene;
using State = App::State;

/// Notes what the application asks of a level.
class LevelProbe : public GeneratedLevel {
public:
    // One letter a call, in order of arrival. It is static because the application runs a copy of
    // the level, and that copy is gone when the trace is read. A '?' shows that the level states,
    // or in Init the current level, were missing during the call.
    static inline std::string calls;
    AUTHORED_FIELDS(_Scene)

    void Init() override { calls += App::LStates() && App::currentLevel() ? 'I' : '?'; }
    void Restart() override { calls += 'R'; }
    void ManualUpdate() override { calls += 'u'; }
    void OnAppPause() override { calls += 'P'; }
    void ManualDestroy() override { calls += App::LStates() ? 'D' : '?'; }
};

/// The real start-up and loading screens, between scenes that hold nothing of their own.
class AppTest : public ::testing::Test {
protected:
    // The scene files and the probe type are in place before Launch, because start-up loads scenes
    // by name from the added root.
    AppTest() {
        m_content.Write("Stages/intro.json", R"({"objects": {}})");
        m_content.Write("Stages/menu.json", R"({"objects": {}})");
        // Holds one template that meets the rules for sectors: tagged "sector" and inactive.
        m_content.Write("Stages/scene_sectors_loc2.json", R"({"objects": {"Sectors": {
            "tag": "sector_prefabs", "children": {"Unused": {"tag": "sector", "active": false}}}}})");
        engine::Resources::AddRoot(m_content.path());
        engine::RegisterComponent<LevelProbe>();
        m_game.Launch();
    }

    // Steps the game until the state is current, giving up at the limit of 10. Only the current
    // state is looked at, so a test must ask for states in the order the application passes
    // through them.
    [[nodiscard]] bool Reach(State state) {
        return m_game.WaitUntil([state] { return App::state() == state; }, 10);
    }

    // The settings can be written no sooner than StartGame, since the account does not exist
    // before it, and must be written before the next scene is chosen. The fatal assertion needs a
    // void function and ends only this helper, not the calling test.
    void PassLogoHavingSeen(bool intro, bool tutorial) {
        ASSERT_TRUE(Reach(State::StartGame));
        Account::Settings settings = App::account().settings();
        settings.introShown = intro;
        settings.tutorialShown = tutorial;
        App::account().setSettings(settings);
    }

    void GoToMenu() {
        PassLogoHavingSeen(true, true);
        ASSERT_TRUE(Reach(State::Menu));
    }

    // Builds a level the way an authored prefab would be. The object stays inactive until its
    // fields are filled, so nothing that runs on activation meets a half-built level, and it is
    // kept across scenes because the tests load several after making it.
    static LevelDesc& MakeLevel() {
        engine::GameObject& object = engine::GameObject::Create("level");
        object.KeepAcrossScenes();
        object.SetActive(false);
        auto& level = object.AddComponent<LevelDesc>();
        level.m_ids = UID(1, 2, 3, 4);
        level._GeneratedLevel = &object.AddComponent<LevelProbe>();
        level._GeneratedLevel->_Scene = GeneratedLevel::Scene::City_Day;
        object.SetActive(true);
        return level;
    }

    static bool ShowsLoadingScreen() {
        return std::ranges::any_of(Scene::roots(), [](const engine::GameObject* root) {
            return root->name().find("@level_loading") != std::string::npos;
        });
    }

    // Declared before the game and so destroyed after it: the folder outlives its reader.
    test::TempFolder m_content;
    test::GameHarness m_game;
};

TEST_F(AppTest, TheLogoIsUncoveredStaysThreeSecondsAndLeadsToTheIntro) {
    ASSERT_TRUE(Reach(State::ShowBrashmoorLogo));
    App::InitializeCore();  // only the uncovered logo starts the services
    ASSERT_TRUE(Reach(State::DisplayBrashmoorLogo));
    m_game.LeaveFor(0);
    EXPECT_FALSE(App::hasAccount());
    // Both would need the profile, which does not exist yet.
    App::LoadMainMenu(MenuScreen::Shop, {}, false);
    App::StartIntro(true);
    EXPECT_TRUE(m_game.log().Saw("refused to load the scene menu") && m_game.log().Saw("scene intro"));
    ASSERT_TRUE(Reach(State::StartGame));
    EXPECT_TRUE(App::hasAccount() && ShowsLoadingScreen());
    EXPECT_NEAR(App::realTime(), 0.75, 0.1);

    ASSERT_TRUE(Reach(State::SceneLoading_Cleanup));
    // The 0.75 seconds of start-up, three seconds of logo and half a second more make 4.25.
    EXPECT_NEAR(App::realTime(), 4.25, 0.15);
    ASSERT_TRUE(Reach(State::Intro));
    EXPECT_EQ(Scene::activeName(), "intro");
    m_game.Step();
    EXPECT_FALSE(Scene::FindComponent<FadedOverlay>() || ShowsLoadingScreen());
}

TEST_F(AppTest, TheStartKeepsTheScreenOnAndLoadsAtLowPriority) {
    ASSERT_TRUE(Reach(State::ShowBrashmoorLogo));
    EXPECT_TRUE(engine::Device::screenKeptOn());
    EXPECT_EQ(Scene::backgroundLoadingPriority(), engine::LoadingPriority::Low);
}

TEST_F(AppTest, AfterTheIntroALaunchLeadsToTheTutorial) {
    PassLogoHavingSeen(true, false);
    LevelDesc& tutorial = MakeLevel();
    // Set while the state is still StartGame, before the launch looks for a tutorial.
    App::globalParams()._Tutorial._Level = &tutorial;
    ASSERT_TRUE(Reach(State::Game));
    EXPECT_EQ(App::currentLevelPrefab(), &tutorial);
}

TEST_F(AppTest, WithoutATutorialLevelTheLaunchGoesOnToTheMenu) {
    PassLogoHavingSeen(true, false);
    App::globalParams()._Tutorial._Level = nullptr;
    ASSERT_TRUE(Reach(State::Menu));
    EXPECT_TRUE(m_game.log().TakeError("unable to find the tutorial level"));
}

TEST_F(AppTest, TheOverlayFadesOutOverTheMenuWhichIsNeverReloaded) {
    GoToMenu();
    App::LoadMainMenu(MenuScreen::Shop, {}, true);
    Scene::LoadAdditive("empty");
    Scene::LoadAdditive("empty");
    m_game.Wait(0.6);
    // The two checks, at 0.6 and 0.9 seconds, lie on either side of the end of the fade.
    EXPECT_TRUE(App::onMenu() && Scene::FindComponent<FadedOverlay>());
    m_game.Wait(0.3);
    EXPECT_FALSE(Scene::FindComponent<FadedOverlay>());
}

TEST_F(AppTest, ARunStartsUnderItsLoadingScreenRestartsInPlaceAndEnds) {
    GoToMenu();
    LevelDesc& level = MakeLevel();
    App::StartGameLevel(&level);
    App::StartIntro(true);  // loses to the level
    ASSERT_TRUE(Reach(State::Game));
    EXPECT_NE(App::currentLevel(), &level);
    // The template from the sector scene file is no longer there once the run has begun.
    EXPECT_TRUE(App::sectorPrefabsObject()->transform().children().empty());
    m_game.Step(4);
    EXPECT_TRUE(ShowsLoadingScreen());
    m_game.Step();
    EXPECT_FALSE(ShowsLoadingScreen());

    // Holding the first states keeps their address from being reused, so a different pointer
    // proves that new ones were made.
    const std::shared_ptr<LevelStates> firstTry = App::LStates();
    // Starting the level that is already running changes nothing, and two restarts before the next
    // step count as one: the trace has no second 'I' and a single 'R'.
    App::StartGameLevel(&level);
    App::RestartCurrentGameLevel();
    App::RestartCurrentGameLevel();
    m_game.Step();
    EXPECT_NE(App::LStates(), firstTry);
    m_game.LeaveFor(5);
    App::LoadMainMenu(MenuScreen::Map, {}, false);
    m_game.Step();
    // Reads as Init, five updates before the restart, the restart and its update, the pause on
    // leaving, two more updates, and the destruction on the way to the menu.
    EXPECT_EQ(LevelProbe::calls, "IuuuuuRuPuuD");
    EXPECT_FALSE(App::currentLevel() || App::LStates() || ShowsLoadingScreen());
}

TEST_F(AppTest, ALevelWithoutASectorSceneLeadsBackToTheMenu) {
    GoToMenu();
    LevelDesc& level = MakeLevel();
    level._GeneratedLevel = nullptr;
    App::StartGameLevel(&level);
    // The && asks in order, so the loading state must be seen before the return to the menu.
    ASSERT_TRUE(Reach(State::LoadGameLevel) && Reach(State::Menu));
    EXPECT_TRUE(m_game.log().TakeError("unable to find the level's sector scene"));
}

TEST_F(AppTest, CyclesBetweenMenuAndRunLeaveNoObjectsBehind) {
    GoToMenu();
    LevelDesc& level = MakeLevel();
    std::vector<int> counts;
    for (int cycle = 0; cycle < 20; ++cycle) {
        App::StartGameLevel(&level);
        ASSERT_TRUE(Reach(State::Game));
        App::LoadMainMenu(MenuScreen::Map, {}, true);
        ASSERT_TRUE(Reach(State::Menu));
        m_game.Step();
        counts.push_back(Scene::objectCount());
    }
    // Compared with the first cycle rather than with the start, so that objects made once and kept
    // do not count as left behind. One object lost a cycle would show as a difference of 19.
    EXPECT_EQ(counts.back(), counts.front());
}

TEST_F(AppTest, UnfitSectorTemplatesAreWeededOut) {
    m_game.Step(2);
    engine::GameObject& root = engine::GameObject::Create("root");
    root.setTag("sector_prefabs");
    // Adds one template under the root. Of the three, the first fails by its tag, the second by
    // being active, and only the third meets both rules.
    const auto add = [&root](const char* name, const char* tag, bool active) {
        engine::GameObject& child = engine::GameObject::Create(name, &root.transform());
        child.setTag(tag);
        child.SetActive(active);
    };
    add("untagged", "pit", false);
    add("awake", "sector", true);
    add("good", "sector", false);

    EXPECT_EQ(App::PrepareSectorPrefabs(), &root);
    m_game.Step();
    EXPECT_TRUE(m_game.log().TakeError("untagged has invalid tag pit") && m_game.log().TakeError("awake is active"));
    ASSERT_EQ(root.transform().children().size(), 1u);
    EXPECT_EQ(root.transform().children().front()->name(), "good");
}

}  // namespace
}  // namespace ks
