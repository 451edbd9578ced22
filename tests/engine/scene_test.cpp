/*
 * Puts the scene system through object lifetimes, parenting, cloning, authored styles and
 * mistakes, and scene loading. Tests build objects in code or write JSON into a temporary folder
 * that serves as a resource root, then step the game harness. Probe components note their
 * callbacks in one shared list, and TakeCalls hands that list over and empties it, so an
 * expectation covers just the calls since the last take.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/authoring/component_registry.h"
#include "support/game_harness.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Cross is third in the list but holds 100, so mixing up position and value would break the
// EnumName check on the clone.
enum class Mood { None = -1, Calm, Cross = 100 };

// Pairs a plain number with a reference, since a clone has to copy the first and may have to remap
// the second.
struct Pocket {
    int _Coins = 0;
    Ref<Transform> _Hook;
    AUTHORED_FIELDS(_Coins, _Hook)
};

// Outlives a single test, hence the clear in the SceneTest constructor.
std::vector<std::string> g_calls;

// Carries one field for each kind of authored value: enum, color, list of records and reference.
// onUpdate stays out of AUTHORED_FIELDS because tests set it in code.
class Probe : public Component {
public:
    Mood _Mood = Mood::None;
    Color _Tint;
    std::vector<Pocket> _Pockets;
    Ref<Probe> _Friend;
    AUTHORED_FIELDS(_Mood, _Tint, _Pockets, _Friend)

    std::function<void()> onUpdate;

    void OnCreate() override { Note("create"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSceneLoaded(const std::string& scene) override { Note("loaded " + scene); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }

private:
    void Note(const std::string& call) const { g_calls.push_back(name() + " " + call); }
};

std::vector<std::string> TakeCalls() { return std::exchange(g_calls, {}); }

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        RegisterComponent<Probe>();
        Resources::AddRoot(files.path());
        g_calls.clear();
    }

    // Declared before the harness and so destroyed after it: the folder still exists while the
    // game shuts down.
    test::TempFolder files;
    test::GameHarness game;
};

// The child's own update destroys its parent, and with it the child whose callback is still
// running. Destruction is asked for three times, yet disable and destroy may be noted just once.
TEST_F(SceneTest, AnObjectMayDestroyItselfAndBeDestroyedAgain) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<Probe> child = &GameObject::Create("child", &parent.transform()).AddComponent<Probe>();
    const Ref<GameObject> delayed = &GameObject::Create("delayed");
    DestroyAfter(delayed, 0.5F);
    child->onUpdate = [&] {
        Destroy(&parent);
        DestroyNow(&parent);
        EXPECT_FALSE(child);
        DestroyNow(&parent);
    };
    // 0.4 s falls short of the 0.5 s delay and the next 0.2 s passes it, so the delayed object is
    // seen first alive, then gone.
    game.Wait(0.4);
    EXPECT_THAT(TakeCalls(), ElementsAre("child create", "child disable", "child destroy"));
    EXPECT_TRUE(delayed);
    game.Wait(0.2);
    EXPECT_EQ(Scene::objectCount(), 0);

    // An old Ref must stay null even when a new object takes over the slot it used to point at.
    GameObject::Create("takes the freed slots").AddComponent<Probe>();
    EXPECT_FALSE(child || delayed);
    EXPECT_DEATH(child->name(), "followed a null reference");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActiveState) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
    parent.gameObject().SetActive(false);
    EXPECT_LT(Distance(parent.forward(), RIGHT), 1e-5);

    Transform& child = GameObject::Create("child").AddComponent<Probe>().transform();
    child.SetPose({5, 0, 3}, Euler(10, 20, 30));
    child.SetParent(&parent);
    // The child stands (4, -2, 0) from the parent. Undoing the 90 degree turn moves the 4 from x
    // to z, and halving for the parent's scale of 2 gives (0, -1, 2).
    EXPECT_LT(Distance(child.localPosition(), {0, -1, 2}), 1e-5);
    EXPECT_LT(Distance(EulerAngles(child.rotation()), {10, 20, 30}), 1e-3);
    EXPECT_EQ(child.worldScale(), Vec3(1));
    // The child was created while active, so it only gets disabled on moving under the inactive
    // parent.
    EXPECT_THAT(TakeCalls(), ElementsAre("child create", "child disable"));

    parent.setPosition({});
    EXPECT_LT(Distance(child.position(), {4, -2, 0}), 1e-5);
    // This would close a loop in the hierarchy, so it has to be refused with an error.
    parent.SetParent(&child);
    EXPECT_TRUE(game.log().TakeError("unable to put parent under child"));
}

TEST_F(SceneTest, ACloneOwnsItsRecordsAndRemapsOnlyReferencesIntoItself) {
    files.Write("Folk.json", R"({"templates": {
        "base": {"active": false, "children": {"Arm": {"children": {"Hand": {}}}},
                 "components": {"Probe": {"_Mood": "Cross", "_Pockets": [{"_Coins": 3, "_Hook": "#Arm/Hand"}]}}},
        "ann": {"extends": "Folk/base", "components": {"Probe": {"_Tint": "#ff000080", "_Friend": "Folk/bob"}}},
        "bob": {"components": {"Probe": {"_Friend": "Folk/ann"}}}}})");
    const Probe* ann = Resources::Load<Probe>("Folk/ann");
    ASSERT_TRUE(ann);
    // Ann and bob name each other, so references must resolve in a circle and to a template
    // further down the file.
    EXPECT_EQ(ann->_Friend->_Friend, ann);

    Probe& copy = Instantiate(*ann);
    copy._Pockets[0]._Coins = 9;
    EXPECT_EQ(ann->_Pockets[0]._Coins, 3);
    EXPECT_EQ(copy._Pockets[0]._Hook, copy.transform().Find("Arm/Hand"));
    EXPECT_EQ(copy._Friend, Resources::Load<Probe>("Folk/bob"));
    EXPECT_EQ(EnumName(copy._Mood), "Cross");
    EXPECT_EQ(copy._Tint.g, 0);

    // Inactivity is inherited from base, so neither loading nor cloning may create the Probe;
    // activating the copy does.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    copy.gameObject().SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("ann create"));
}

// The first pocket is a whole style, which itself takes 50 from another style. The second starts
// from the same style and overrides only _Coins, so it keeps the "." hook, the object's own
// transform.
TEST_F(SceneTest, StylesFillInAndCanBeChanged) {
    files.Write("Styles/test.json", R"({"test.rich": {"_Coins": "$test.many", "_Hook": "."}, "test.many": 50})");
    files.Write("Styled.json",
                R"({"components": {"Probe": {"_Pockets": ["$test.rich", {"$": "test.rich", "_Coins": 1}]}}})");
    const Probe* probe = Resources::Load<Probe>("Styled");
    EXPECT_EQ(probe->_Pockets.at(0)._Coins, 50);
    EXPECT_EQ(probe->_Pockets.at(1)._Coins, 1);
    EXPECT_EQ(probe->_Pockets.at(1)._Hook, &probe->transform());
}

TEST_F(SceneTest, EveryAuthoringMistakeNamesItsFileAndField) {
    // The position in this list is the file number: the entry that extends "Bad6" must stay at
    // index 6 to extend itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Probe": {"_Moood": 1}}})", "components.Probe._Moood: unknown field"},
        {R"({"components": {"Porbe": {}}})", "components.Porbe: unknown component"},
        {R"({"components": {"Probe": {"_Mood": "Glad"}}})", "components.Probe._Mood: unknown enum name"},
        {R"({"components": {"Probe": {"_Pockets": [{"_Coins": 1.5}]}}})",
         "components.Probe._Pockets[0]._Coins: expected"},
        {R"({"components": {"Probe": {"_Friend": "#Nobody"}}})", "components.Probe._Friend: unknown reference"},
        {R"({"components": {"Probe": {"_Tint": "$nothing"}}, "layer": "sky"})", "_Tint: unknown style"},
        {R"({"extends": "Bad6"})", "extends: unknown template"},
        {R"({"children": [1, 2)", "[json.exception.parse_error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    int number = 0;
    for (const auto& [text, message] : cases) {
        const std::string path = "Bad" + std::to_string(number++);
        files.Write(path + ".json", text);
        Resources::Load<GameObject>(path);
        EXPECT_TRUE(game.log().Saw(path + ".json: " + message)) << message;
        game.log().TakeError(path);
    }
    EXPECT_FALSE(Resources::Load<GameObject>("../Styled"));
}

// Both loads are requested in the first frame and finish one per frame after it. The Probes in
// scene one are authored disabled: they are created and destroyed, but get no loaded or disable
// call.
TEST_F(SceneTest, LoadsFinishInOrderInLaterFramesAndSpareKeptObjects) {
    files.Write("Stages/one.json", R"({"objects": {"a": {"components": {"Probe": {"_Friend": "#b", "enabled": false}}},
                                                   "b": {"tag": "pit", "components": {"Probe": {"enabled": false}}}}})");
    files.Write("Stages/two.json", R"({"objects": {}})");
    Probe& keeper = GameObject::Create("keeper").AddComponent<Probe>();
    keeper.gameObject().KeepAcrossScenes();
    // The flag lets the request through once; otherwise every later update would load both scenes
    // again.
    keeper.onUpdate = [once = true]() mutable {
        if (std::exchange(once, false)) Scene::LoadAdditive("one"), Scene::Load("two");
    };
    // With time stopped, the steps show that loading does not depend on the time scale.
    Time::setTimeScale(0);
    game.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("keeper create"));
    game.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "keeper loaded one"));
    EXPECT_EQ(Scene::activeName(), "");
    EXPECT_TRUE(Scene::FindWithTag("pit"));
    game.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a destroy", "b destroy", "keeper loaded two"));
    EXPECT_EQ(Scene::activeName(), "two");
    Time::setTimeScale(1);

    EXPECT_FALSE(Scene::Load("three"));
    EXPECT_TRUE(game.log().TakeError("three"));
}

}  // namespace
}  // namespace engine
