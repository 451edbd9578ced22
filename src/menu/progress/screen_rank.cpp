/*
 * Shows the ranks as two grids, with badges for those earned and silhouettes for the others, and
 * plays out a new rank step by step. The steps go from Flashing to Revealing, then to
 * AwaitingBackpack if the rank opened a backpack slot, and end in Done. ManualUpdate drives them
 * by the time since the last EnterStep, once the interface exists. FinishNewRank closes every such
 * course: it brings back the progress button and tells of an unlocked location.
 */
#include "menu/progress/screen_rank.h"

#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "core/rand.h"
#include "engine/host/time.h"
#include "menu/progress/rank_ladder.h"

namespace {

constexpr const char* SHARE = "share_rankScreen";
constexpr const char* LOCATION_SEEN = "locationUnlocked_rankScreen";
constexpr int GRID_SIDE = 3;
constexpr int GRID_SLOTS = GRID_SIDE * GRID_SIDE;

int CurrentRank() { return App::account().mission()->rank(); }

/// The slot that the current rank opens, unless the player had paid for it before.
std::optional<int> FindNewBackpackSlot() {
    const auto& slots = App::globalParams()._Backpack;
    // Finds the first slot with exactly this rank. Its position in _Backpack is the number by
    // which the account lists bought slots.
    const auto slot = std::ranges::find(slots, CurrentRank(), &ks::GlobalParams::BackpackSlot::_UnlockRank);
    const int index = static_cast<int>(slot - slots.begin());
    if (slot == slots.end() || std::ranges::count(App::account().backpackBoughtSlotIndices(), index) > 0) return {};
    return index;
}

}  // namespace

void Screen_Rank::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    // Must precede CreateUI, which goes by m_step to hide the progress button and the new badge.
    if (param.ValueOr(Params()).newRank) {
        m_step = Step::Flashing;
        m_newBackpackSlotIndex = FindNewBackpackSlot();
    }
    if (!CreateLayer("rank_screen")) return;
    m_playerLayer = CreateLayer("rankPlayer_screen", ui::RenderLayer::Layer1);
    if (!m_playerLayer) return;
    m_player.Init(_PlayerSceneName);
    m_player.EnableManipulating(Inside(_PlayerRotatingRect).rect(), m_playerLayer);
    // With no model to wait for, the interface is built at once. Otherwise ManualUpdate does it
    // after loading.
    if (_PlayerSceneName.empty()) CreateUI();
}

void Screen_Rank::CreateUI() {
    m_uiCreated = true;
    CreateDecor();
    m_buttonProgress = CreateButton(_ButtonProgress, "screen_progress");
    ShowProgressButton(m_step == Step::Done);
    CreateText(std::to_string(CurrentRank()), _RankNumber);
    CreateWidget(_ShareButton, _ShareButtonPos, ui::Event(SHARE), 0);
    for (int slot = 0; slot < 2 * GRID_SLOTS; ++slot) CreateSlot(slot);
}

void Screen_Rank::CreateSlot(int slot) {
    // Slot 13, for rank 14, is cell 4 of the right grid: one step across and one down.
    const int cell = slot % GRID_SLOTS;
    const ui::InspectorPos pos = (slot < GRID_SLOTS ? _LeftRankPos : _RightRankPos)
                                     .Moved(_XRankStep * (cell % GRID_SIDE), _YRankStep * (cell / GRID_SIDE));
    const int rank = slot + 1;
    // A rank beyond the end of the mission chain yields null and keeps its silhouette, even if the
    // player has reached it.
    const ks::Mission* earned = rank <= CurrentRank() ? MissionOfRank(rank) : nullptr;
    if (!earned) {
        CreateImage(_RankSilhouette, pos);
        return;
    }
    const engine::Ref<ui::Image> icon = earned->_RankIcon ? CreateImage(earned->_RankIcon, pos) : nullptr;
    // Only the new rank waits behind a silhouette: the ranks earned before keep their icons in view all along.
    if (rank != CurrentRank() || m_step == Step::Done) return;
    // Both images are kept for RevealNewRank to swap.
    m_currentRankSilhouette = CreateImage(_RankSilhouette, pos);
    m_currentRankIcon = icon;
    // Hidden rather than left out, because the flashes are placed by its rectangle.
    if (icon) icon->setVisible(false);
}

void Screen_Rank::ShowProgressButton(bool show) const {
    m_buttonProgress->setVisible(show);
    m_buttonProgress->setEnabled(show);
}

void Screen_Rank::OnEvent(const ui::Event& e) {
    if (e.name() == SHARE) {
        Share();
    } else if (e.name() == "continue_backpackWindow") {
        DestroyCustomWindow();
        FinishNewRank();
        // FinishNewRank may just have opened the location dialog. The model then stays hidden
        // until LOCATION_SEEN.
        m_player.setVisible(!dialogPresent());
    } else if (e.name() == LOCATION_SEEN) {
        DestroyDialog();
        m_player.setVisible(true);
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_Rank::ManualUpdate() {
    Screen::ManualUpdate();
    m_player.ManualUpdate();
    if (!m_uiCreated && m_player.loaded()) CreateUI();
    // Time spent on loading the model does not count towards the steps.
    if (m_uiCreated) UpdateNewRank(engine::Time::deltaTime());
}

void Screen_Rank::ManualDestroy() {
    m_player.ManualDestroy();
    Screen::ManualDestroy();
}

bool Screen_Rank::OnBackButton() {
    if (layer()) FireEvent("screen_progress");
    return layer();
}

void Screen_Rank::Share() const {
    const ks::Mission* mission = MissionOfRank(CurrentRank());
    // Without a mission for the rank the page gets an empty picture, but still the number.
    const Widget_Post_Rank::Params page{mission ? mission->_RankIconBig : ui::Style_Image(), CurrentRank()};
    FireEvent({"screen_picturePost", PicturePostParams{.message = _RankPostText,
                                                       .widgets = PicturePostParams::Pages(_RankPostWidgets, page),
                                                       .returnScreen = "screen_rank"}});
}

void Screen_Rank::UpdateNewRank(float dt) {
    // Outside the steps, so flashes already made play on after the badge is revealed.
    for (ui::Image_Animated* flash : m_newRankEffects) flash->ManualUpdate(dt);
    m_stepTime += dt;
    if (m_step == Step::Flashing) {
        UpdateFlashes();
    } else if (m_step == Step::Revealing && m_stepTime >= _NewRankShowDelay) {
        RevealNewRank();
    } else if (m_step == Step::AwaitingBackpack && m_stepTime >= _BackpackWindowDelay) {
        OpenBackpack();
    }
}

void Screen_Rank::UpdateFlashes() {
    // Without a badge there is nothing to flash over.
    const auto missing = [this] { return m_currentRankIcon && std::ssize(m_newRankEffects) < _NewRankEffectCount; };
    // With a delay of 0.5 and a delta of 0.2, the flashes are due at 0.5, 0.7 and 0.9 seconds into
    // the step.
    const auto due = [&] {
        return missing() && m_stepTime >= _NewRankEffectDelay + m_newRankEffects.size() * _NewRankEffectDeltaTime;
    };
    // Sounds once for all flashes due in this frame. After a long frame the loop below makes
    // several together.
    if (due()) ui::UI::PlaySound(_NewRankEffectSound);
    while (due()) CreateNewRankEffect();
    // Reached when the last flash has been made, or at once if there is no badge.
    if (!missing()) EnterStep(Step::Revealing);
}

void Screen_Rank::CreateNewRankEffect() {
    const float range = _NewRankEffectRange * ui::UI::GetScaleH(_NewRankEffect._Position._Scale);
    // Each axis has its own draw, so the flashes spread over an area and not along a diagonal.
    const float x = range * ks::Rand::Value_2S();
    const float y = range * ks::Rand::Value_2S();
    const ui::Rect spot = ui::UI::MoveRect(m_currentRankIcon->rect(), x, y);
    m_newRankEffects.push_back(At(spot).CreateAnimatedImage(_NewRankEffect));
}

void Screen_Rank::RevealNewRank() {
    if (m_currentRankIcon) m_currentRankIcon->setVisible(true);
    if (m_currentRankSilhouette) m_currentRankSilhouette->setVisible(false);
    // AwaitingBackpack is entered only with a slot index, on which OpenBackpack relies when it
    // reads the index.
    m_newBackpackSlotIndex ? EnterStep(Step::AwaitingBackpack) : FinishNewRank();
}

void Screen_Rank::OpenBackpack() {
    // Set before the window opens, or the next update would open it again. The progress button
    // waits for the window's continue event.
    EnterStep(Step::Done);
    const auto window = OpenWindow(_BackpackWindow, nullptr, Window_Backpack::Items());
    // No window means no continue event, so the new rank is finished here.
    if (!window) return FinishNewRank();
    window->ShowSlotOpening(*m_newBackpackSlotIndex, _BackpackSlotOpenDelay);
    window->SetShopReturnScreen(MenuScreen::Rank, {});
    m_player.setVisible(false);
}

void Screen_Rank::FinishNewRank() {
    EnterStep(Step::Done);
    ShowProgressButton(true);
    const ks::ShopItem* location = ks::ShopHelpers::GetItem(App::account().lastUnlockedLocation());
    if (!location) return;
    CreateUnlockedLocationDialog(location->title(), LOCATION_SEEN);
    // Cleared once the dialog is made, so that the same location is not announced again on a later
    // visit.
    App::account().ClearLastUnlockedLocation();
}

void Screen_Rank::EnterStep(Step step) {
    m_step = step;
    // The delays count from the start of their step. Time left over from the step before is
    // dropped.
    m_stepTime = 0;
}
