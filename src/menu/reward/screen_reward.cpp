/*
 * Runs the daily bonus as a chain of states over a separately loaded zombie scene. Once the scene
 * is set up the player picks a zombie, a dumpster falls and the account hands over the bonus;
 * after a wait the player may buy one more pick or continue. Continuing bursts the remaining
 * zombies to show what was missed, and a second press leaves the screen. Waits are measured from
 * the start of each state, and an open shop suspends them all.
 */
#include "menu/reward/screen_reward.h"

#include <cmath>
#include <numbers>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "menu/reward/bonus_plane.h"
#include "menu/reward/reward_zombies.h"
#include "menu/shop/screen_shop.h"

namespace {

constexpr const char* BUY_EXTRA_TRY = "buyExtraTry_rewardScreen";
constexpr const char* OPEN_SHOP = "openShop_rewardScreen";
constexpr const char* CONTINUE = "continue_rewardScreen";
constexpr float MUSIC_FADE_SECONDS = 0.1F;

void Show(ui::Layer& layer, bool show) {
    layer.setVisible(show);
    layer.setEnabled(show);
}

}  // namespace

void Screen_Reward::Init(ui::LayerManager& layers, const ui::Param& param) {
    PlayMusic();
    Screen::Init(layers, param);
    CreateLayer("reward_screen");
    m_layerContinue = CreateLayer("reward_screen_continue");
    m_layerExtraTry = CreateLayer("reward_screen_extra");
    if (!layer() || !m_layerContinue || !m_layerExtraTry) return;
    m_layerContinue->SetOrder(1);
    m_layerExtraTry->SetOrder(2);
    // The scene may arrive some frames later, so the update keeps looking for it.
    engine::Scene::LoadAdditive(_ZombiesSceneName);
}

void Screen_Reward::OnEvent(const ui::Event& e) {
    // The screen's own events end here; the others go to an open shop first and then to the base
    // class.
    if (e.name() == BUY_EXTRA_TRY) return BuyExtraTry();
    if (e.name() == OPEN_SHOP) return OpenShop();
    if (e.name() == "close_shop") return CloseShop();
    if (e.name() == CONTINUE) return Continue();
    if (m_shopScreen) m_shopScreen->OnEvent(e);
    Screen::OnEvent(e);
}

void Screen_Reward::ManualUpdate() {
    Screen::ManualUpdate();
    // While the shop is open neither the timers nor the zombies advance.
    if (m_shopScreen) return m_shopScreen->ManualUpdate();
    // The lines below use `m_scene` and the arrow, which stand only once this state has been left.
    if (m_state == State::WaitForScene) return TrySetUpScene();
    UpdateState(App::gameDeltaTime());
    BobArrow();
    m_scene->ManualUpdate(App::gameDeltaTime());
}

void Screen_Reward::ManualDestroy() {
    // The scene was loaded beside the screen, so it must be removed separately: by cancelling the
    // load or, failing that, by destroying its root.
    if (layer() && !engine::Scene::CancelLoad(_ZombiesSceneName)) {
        if (auto* scene = engine::Scene::FindComponent<RewardZombies>()) engine::DestroyNow(&scene->gameObject());
    }
    Screen::ManualDestroy();
}

void Screen_Reward::PlayMusic() const { ks::Sound::PlayMusic(_Music, true, ks::Constants::musicCrossfadeDuration()); }

void Screen_Reward::TrySetUpScene() {
    m_scene = engine::Scene::FindComponent<RewardZombies>();
    // The state stays as it is on failure, so the next update tries again.
    if (!m_scene || !m_scene->SetUp()) return;
    // Must come before `SetState`, which already switches the picture and layers made here.
    CreateInterface();
    SetState(State::WaitForSelection);
}

void Screen_Reward::CreateInterface() {
    CreateDecor();
    m_selectZombieImage = CreateImage(_SelectZombieImage);
    On(m_layerContinue).CreateButton(_ButtonContinue, CONTINUE);

    const ui::RectHelper extra = On(m_layerExtraTry);
    extra.CreateButton(_ButtonBuyExtraTry, BUY_EXTRA_TRY);
    extra.CreateMoney(ks::GlobalParams::dailyBonusExtraTryCost, _ExtraTryCost);
    extra.CreateText(_ExtraTryText);
    m_arrow = extra.CreateImage(_ExtraTryArrowImage);
    m_arrowRect = m_arrow->rect();

    layer()->CreateEventTransmitter({
        .onTouchBeginDelegate = [this](int, int) { return m_state == State::WaitForSelection; },
        .onTouchMoveDelegate = [](int, int) { return true; },
        .onTouchEndDelegate =
            [this](int x, int y) {
                Pick(x, y);
                return true;
            },
    });
}

void Screen_Reward::SetState(State state) {
    m_state = state;
    // Restarting the clock here makes each wait count from the entry into its state.
    m_time = 0;
    m_selectZombieImage->setVisible(state == State::WaitForSelection);
    ShowLayers();
}

void Screen_Reward::ShowLayers() const {
    const bool inFront = !m_shopScreen;
    Show(*layer(), inFront);
    Show(*m_layerContinue, inFront && (m_state == State::WaitForContinue || m_state == State::WaitForFinish));
    // The offer appears only between a pick and the burst, and not again once an extra try has
    // been bought.
    Show(*m_layerExtraTry, inFront && m_state == State::WaitForContinue && !m_extraTry &&
                               App::account().DailyChallenge_ExtraChanceOffered());
    // The scene's camera goes off with the layers, or the zombies would still be drawn while the
    // shop is open.
    if (m_scene->_Camera) m_scene->_Camera->setEnabled(inFront);
}

void Screen_Reward::UpdateState(float dt) {
    m_time += dt;
    if (m_state == State::WaitForDumpster && m_time >= m_scene->_ShowContinueTime) {
        SetState(State::WaitForContinue);
        ui::UI::PlaySound(m_scene->_WinSound);
    } else if (m_state == State::WaitForBurst && m_time >= m_scene->_ZombieBurstShowTime) {
        SetState(State::WaitForFinish);
    }
}

void Screen_Reward::BobArrow() const {
    // With a frequency of 0.5 and an amplitude of 10, the arrow is 10 off its place at time 0.5
    // and 10 the other way at 1.5. Each shift starts from the stored rectangle, so the shifts do
    // not add up.
    const auto wave = static_cast<float>(std::sin(App::realTime() * _ExtraTryArrowFreq * 2 * std::numbers::pi));
    m_arrow->SetRect(ui::UI::MoveRect(m_arrowRect, 0, wave * _ExtraTryArrowAmplitude));
}

void Screen_Reward::Pick(int x, int y) {
    RewardZombies::Zombie* zombie = m_state == State::WaitForSelection ? m_scene->ZombieAt(x, y) : nullptr;
    // A tap that hits nobody changes nothing, and the player can try again.
    if (!zombie) return;
    ks::Sound::FadeMusic(MUSIC_FADE_SECONDS);
    // A bonus is collected only when a dumpster really falls, as its picture is shown on that
    // dumpster.
    if (const engine::GameObject* dumpster = m_scene->Crush(*zombie)) CollectBonus(*dumpster);
    SetState(State::WaitForDumpster);
}

void Screen_Reward::CollectBonus(const engine::GameObject& dumpster) {
    const ks::ShopItemBase* bonus = App::account().DailyChallenge_CollectBonus();
    if (!bonus) return;
    // Saved at once, so that leaving during the animation does not lose the bonus.
    App::account().Save();
    using Type = ks::ShopHelpers::ItemType;
    const Type type = ks::ShopHelpers::GetType(bonus->GetItemUID(0));
    // The flag is never cleared here: a weapon from the first pick still leads to the progress
    // screen if the extra try brings something else.
    if (type == Type::Weapon || type == Type::FunItem) m_goToProgress = true;
    ShowOnBonusPlane(dumpster, bonus);
}

// Both buttons can fire in one frame, so each looks at the state: a try is never paid for and then lost in the burst.
void Screen_Reward::BuyExtraTry() {
    if (m_state != State::WaitForContinue || m_extraTry || !App::account().DailyChallenge_ExtraChanceOffered()) return;
    // Offered, so only the coins can be short.
    if (!App::account().DailiyChallenge_BuyExtraChance()) return CreateNoEnoughCoinsDialog(OPEN_SHOP);
    // Set only after the purchase has gone through, so a player short of coins can visit the shop
    // and press again.
    m_extraTry = true;
    PlayMusic();
    // The second pick is made among those still standing; the crushed zombie does not return.
    SetState(State::WaitForSelection);
}

void Screen_Reward::Continue() {
    if (m_state == State::WaitForFinish) return FireEvent(m_goToProgress ? "screen_progress" : "screen_map");
    // Before the scene stands there is nothing to burst; while the player picks, a burst would take the pick away,
    // and with it an extra try that may just have been paid for.
    if (m_state == State::WaitForScene || m_state == State::WaitForSelection) return;
    // The account is asked once for each sign: five zombies with two picked leave three signs and
    // three calls. A sign for which it has no bonus keeps its authored look.
    for (const engine::GameObject* sign : m_scene->BurstRest())
        ShowOnBonusPlane(*sign, App::account().DailyChallenge_GetLeftBonus());
    SetState(State::WaitForBurst);
}

void Screen_Reward::OpenShop() {
    // The dialog that led here is closed first, even if the shop turns out to be open already.
    DestroyDialog();
    if (m_shopScreen) return;
    m_shopScreen = InstantiateGui(_ShopScreen);
    if (m_shopScreen) m_shopScreen->Init(layers(), ShopParams{.onlyBank = true});
    // Run even if no shop could be made; the screen then simply stays in front.
    ShowLayers();
}

void Screen_Reward::CloseShop() {
    if (!m_shopScreen) return;
    DestroyGui(m_shopScreen);
    // Follows the removal, because the layers come back only when `m_shopScreen` is empty. The
    // state and its clock go on from where they stopped.
    ShowLayers();
}
