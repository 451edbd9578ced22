/*
 * Builds a loading screen once, in its constructor, from whatever parts the template provides.
 * Images and texts go straight into the layer, while the level and mission cards are instantiated
 * as scene objects that draw through it. `ManualDestroy` therefore has both to take down.
 */
#include "core/loading/loading_level.h"

#include "account/account.h"
#include "core/ksi_app.h"
#include "core/rand.h"
#include "engine/scene/game_object.h"
#include "level/goals/level_progress_helper.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"

std::string LoadingTips::GetRandomTip() const {
    return _Tips.empty() ? "" : _Tips[ks::Rand::Random(static_cast<int>(_Tips.size()))];
}

namespace ks {

Loading_Level::Loading_Level(const InspectorParams& param, LevelDesc* level)
    : Loading("@level_loading", ::ui::RenderLayer::Layer3) {
    layer().CreateImage(param._Background);
    AddLevelCard(param, level);
    const bool rewardsLine = AddRewardsLine(param, level);
    AddMissionCard(param);
    AddProgress(param._LoadingProgress, param._LoadingPos);
    // A survival level without a rewards line still gets a tip, because the answer depends on the
    // line having been added.
    if (!rewardsLine) AddTip(param);
    for (const UI_ImageGroup& group : param._ImageGroups) {
        for (const ::ui::Image::InspectorParams2& image : group._Images) layer().CreateImage(image);
    }
    layer().ManualUpdate();
}

void Loading_Level::ManualDestroy() {
    // The cards go first, while the layer they were given still exists.
    for (engine::GameObject* card : m_cards) engine::DestroyNow(card);
    Loading::ManualDestroy();
}

void Loading_Level::AddLevelCard(const InspectorParams& param, LevelDesc* level) {
    if (!level || !param._Level) return;
    Widget_Level& card = engine::Instantiate(*param._Level);
    card.Init(level, true, param._LevelPos, ::ui::UI::screenRect(), &layer());
    // `ManualDestroy` finds the cards only through this list, so a card left out of it would not
    // be destroyed there.
    m_cards.emplace_back(&card.gameObject());
}

void Loading_Level::AddMissionCard(const InspectorParams& param) {
    if (!param._MissionWidget) return;
    Widget_Mission& card = engine::Instantiate(*param._MissionWidget);
    card.Init(ksi::App::account().mission().get(), param._MissionPos, ::ui::UI::screenRect(), &layer());
    m_cards.emplace_back(&card.gameObject());
}

bool Loading_Level::AddRewardsLine(const InspectorParams& param, const LevelDesc* level) {
    // The cast gives null both for no progress and for progress of another kind, so one test
    // covers both.
    const auto* survival = dynamic_cast<const LevelProgress_Survivial*>(LevelProgressHelper::GetProgress(level));
    if (!survival || !survival->_RewardsLine) return false;
    layer().CreateImage({survival->_RewardsLine, param._SurvivalRewardsLine});
    return true;
}

void Loading_Level::AddTip(const InspectorParams& param) {
    if (!param._Tips) return;
    ::ui::StaticText::InspectorParams tip = param._Tip;
    // The text goes into a copy, which leaves the template as it was authored for the next screen.
    tip._Text = param._Tips->GetRandomTip();
    layer().CreateText(tip);
}

}  // namespace ks
