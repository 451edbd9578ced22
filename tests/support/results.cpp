/*
 * Takes a test to the screens after a run without playing one: wins are booked straight into the
 * account, while choices on the screens are made by real taps at the place where the zombie or
 * slot is shown.
 */
#include "support/results.h"

#include "account/account.h"
#include "core/app.h"
#include "engine/scene/scene.h"
#include "level/level_desc.h"
#include "menu/results/window_backpack.h"
#include "menu/reward/reward_zombies.h"
#include "support/menu.h"

namespace test {

std::shared_ptr<ResultsParams> WinLevel(const std::string& path, int boxes) {
    const engine::Ref<LevelDesc> level = engine::Resources::Load<LevelDesc>(path);
    // The boxes have to be on the run before BookRun takes it, since the results show the booked
    // states.
    ks::LevelStates run = WonRun();
    for (int box = 0; box < boxes; ++box) run.AddRandomBoxPicked();
    return std::make_shared<ResultsParams>(
        ResultsParams{.level = level, .levelStates = std::make_shared<ks::LevelStates>(BookRun(*level, run))});
}

void ShowReward(GameHarness& game) {
    App::account().DailyChallenge_Update();
    App::account().DailyChallenge_OnComplete();
    ShowScreen(game, MenuScreen::Reward);
}

void TapZombie(GameHarness& game, int index) {
    const RewardZombies& scene = *engine::Scene::FindComponent<RewardZombies>();
    const engine::Vec3 point = scene._Camera->WorldToScreenPoint(scene.standing().at(index)->Pos() + engine::UP);
    // The camera counts y from the bottom and a tap from the top: on a screen 720 high, 500
    // becomes 220. The point lies one unit above the zombie's position, to hit the body and not
    // the ground.
    game.Tap({point.x, ui::UI::screenRect().height - point.y});
    game.Step();
}

void TapBackpackSlot(GameHarness& game, int index) {
    const std::string layer = "slot" + std::to_string(index) + "_windowBackpack";
    // Slots are told apart by their layer's name, such as "slot2_windowBackpack". Without a match
    // nothing is tapped and no frame passes.
    for (const auto* slot : menu().currentScreen()->GetComponentsInChildren<Widget_BackpackSlot>()) {
        if (slot->layer()->name() != layer) continue;
        game.Tap(slot->rect().center());
        return game.Step(2);
    }
}

}  // namespace test
