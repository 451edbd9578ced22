/*
 * Builds the daily bonus screen as a row of cards, one for each day, spread evenly between equal
 * side margins. Init makes the layer, the decor and the button, and adds the cards only when it
 * was given parameters. The button and the back key fire the same event, and OnEvent answers it by
 * updating and saving the account before it loads the menu that the parameters name.
 */
#include "menu/daily_bonus/screen_daily_bonus.h"

#include "account/account.h"
#include "account/catalogue/daily_bonus.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "core/constants.h"

namespace {

constexpr const char* CLOSE = "close_daily_bonus";

}  // namespace

void Screen_DailyBonus::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("daily_bonus")) return;
    layer()->setOpaque(true);
    CreateDecor();
    CreateButton(_ButtonContinue, CLOSE);
    if (ks::Constants::supportVIP() && !App::account().HasVIP()) CreateImage(_WithVipImage);

    if (const Params* params = param.As<Params>()) {
        m_params = *params;
        CreateCards();
    }
}

void Screen_DailyBonus::CreateCards() {
    if (!_DailyBonusWidget) return;
    auto bonuses = App::globalParams()._DailyBonuses;
    // Works on a copy, so the catalogue keeps its empty entries. Dropping them before counting
    // numbers the days without gaps.
    std::erase_if(bonuses, [](const auto& bonus) { return !bonus; });

    const int count = static_cast<int>(bonuses.size());
    for (int day = 0; day < count; ++day) {
        CreateWidget(_DailyBonusWidget, _FirstDailyBonusPos.Moved(day * CardStep(count), 0), *bonuses[day], day,
                     App::account().dailyBonusDay());
    }
}

// The distance between the left edges of two cards. With cards 100 wide, a margin of 50 and a
// design width of 1000, five cards give 100 + (1000 - 100 - 500) / 4 = 200, so the last one ends
// at 950. It reads _DailyBonusWidget, which CreateCards has checked.
int Screen_DailyBonus::CardStep(int cardCount) const {
    using ui::UI;
    // A single card has no gap, and the division below would be by zero.
    if (cardCount < 2) return 0;
    const int width = _DailyBonusWidget->_Width;
    ui::InspectorPos first = _FirstDailyBonusPos;
    first._Scale = ui::SizeScale::NoScale;
    const ui::Rect design{0, 0, UI::DESIGN_WIDTH, UI::DESIGN_HEIGHT};
    const int margin = static_cast<int>(UI::CalcRelativeRect(first, width, _DailyBonusWidget->_Height, design).x);
    return width + (UI::DESIGN_WIDTH - 2 * margin - cardCount * width) / (cardCount - 1);
}

void Screen_DailyBonus::OnEvent(const ui::Event& e) {
    if (e.name() != CLOSE) return Screen::OnEvent(e);
    // The drop comes before the save, so that the saved profile includes it.
    App::account().DropNewDailyBonus();
    App::account().Save();
    App::LoadMainMenu(m_params.menuScreen, m_params.screenParams.any(), false);
}

bool Screen_DailyBonus::OnBackButton() {
    if (!layer()) return false;
    FireEvent(CLOSE);
    return true;
}
