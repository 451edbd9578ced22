/*
 * Lays out the shop in one of two forms and keeps it running frame by frame. Init picks the bank
 * alone or the whole shop, and both end in ShowTab, which has RecreateItems replace the strip's
 * layer, cards and shelf together. A purchase goes through the same rebuild, so a card pointer
 * must not be kept across one. ManualUpdate then moves the cards, the flash, the video wait and
 * the dots, and makes the jump to the progress screen last. The whole shop reads its last tab and
 * position from the settings and ManualDestroy writes them back.
 */
#include "menu/shop/screen_shop.h"

#include <algorithm>
#include <array>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "menu/shop/widget_shop_item.h"
#include "menu/widgets/has_item_indicator.h"
#include "online/ads/ad_manager.h"
#include "ui/layer_scroller.h"

namespace {

using ui::UI;

constexpr int CARDS_IN_VIEW = 3;
constexpr float GLIDE_SECONDS = 0.4F;
constexpr int BATTERIES_PAGE = 1;
constexpr int FLASH_ORDER = 1000;
constexpr int MIN_FLASH_FRAMES = 3;  // the frames just after a save are long

/// As the profile stores them, by `ShopTab`.
constexpr std::array<std::string_view, 5> TAB_NAMES{"weapons", "inventory", "suits", "bank", "fun"};

}  // namespace

// The parameters are stored before anything is built, because the layout and the continue event
// depend on them. A requested purchase comes after the strip exists, since buying may rebuild it.
// If the first layer cannot be created, nothing else is set up.
void Screen_Shop::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    m_params = param.ValueOr(Params());
    if (!CreateLayer("shop_screen")) return;
    CreateDecor();
    m_params.onlyBank ? CreateBankOnly() : CreateWholeShop();

    m_hasItemIndicator = InstantiateGui(_HasItemIndicator);
    if (m_hasItemIndicator) m_hasItemIndicator->Init(layer(), m_params.onlyBank);
    if (m_params.purchaseProduct) BuyProduct(*m_params.purchaseProduct);
    if (m_params.newProduct && !anyWindowPresent()) HandOver(*m_params.newProduct);
}

void Screen_Shop::ManualUpdate() {
    Screen::ManualUpdate();
    if (m_hasItemIndicator) m_hasItemIndicator->ManualUpdate();
    for (Widget_Shop_Item* card : m_shopItemWidgets) card->ManualUpdate();
    UpdateBuyEffect();
    // The wait window goes before rewards are looked for, because PayCoinVideos runs only while no
    // window is present.
    if (m_waitingForVideo && !bmor::ads::AdManager::onVideo()) DestroyWaitWindow();
    if (!anyWindowPresent()) PayCoinVideos();

    // The checks lead to other screens, which would leave an embedding run or reward unbooked.
    if (!m_params.onlyBank) {
        if (!anyWindowPresent()) CheckFinishedWeaponUpgrade();
        // Once a breaking screen or window has been shown, the dots and the jump to the progress
        // screen are left for a later frame.
        if (CheckAndShowBreakingScreenAndWindows()) return;
    }
    if (scroller()) {
        m_dots.Show(*this, {_Dot, _DotVisible, _DotPos, _DotStep}, static_cast<int>(m_shelf.size()),
                    scroller()->currentPage(), CARDS_IN_VIEW);
    }
    if (m_goToProgressScreen) App::LoadMainMenu(MenuScreen::Progress, {}, false);
}

void Screen_Shop::ManualDestroy() {
    // The position is read from the strip's scroller, so it is stored before the base class tears
    // the screen down. The bank alone leaves the stored place as it was.
    if (!m_params.onlyBank && scroller()) StorePosition();
    Screen::ManualDestroy();
}

// The bank alone is opened by a run or a reward that still has to book what it was opened for, so back leaves it as
// its continue button does, never straight to the main menu.
bool Screen_Shop::OnBackButton() {
    if (layer()) FireEvent(m_params.onlyBank ? continueEvent() : "screen_main");
    return layer();
}

void Screen_Shop::DestroyWaitWindow() {
    Screen::DestroyWaitWindow();
    m_waitingForVideo = false;
}

void Screen_Shop::CreateBankOnly() {
    CreateButton(_ButtonContinue, continueEvent());
    // m_tabs is still empty here, so ShowTab builds the cards but selects no tab; the single bank
    // tab is therefore selected by hand below.
    ShowTab(Tab::Bank);
    _BankTab._Position._X = 0;
    _BankTab._Position._HAlign = ui::HAlign::Center_C;
    CreateTab(_BankTab, "bank_tab")->SetSelected(true);
}

void Screen_Shop::CreateWholeShop() {
    CreateButton(_ButtonHome, "screen_main");
    CreateButton(_ButtonProgress, "screen_progress");
    CreateButton(_ButtonMap, "screen_map");
    m_tabs = {CreateTab(_WeaponTab, "weapon_tab"), CreateTab(_InventoryTab, "inventory_tab"),
              CreateTab(_SuitTab, "suit_tab"), CreateTab(_BankTab, "bank_tab"), CreateTab(_FunTab, "fun_tab")};
    if (m_params.tab != Tab::Last) return ShowRequestedTab();

    // The index of the stored name is the tab's enum value: "suits" is at 2 and gives the third
    // tab. An unknown name opens the weapons. The scroll position is applied after ShowTab, which
    // has just built a new strip starting at 0.
    const ks::Account::Settings::Shop last = App::account().settings().shop;
    const auto* name = std::ranges::find(TAB_NAMES, last.tab);
    if (name == TAB_NAMES.end()) return ShowTab(Tab::Weapons);
    ShowTab(static_cast<Tab>(name - TAB_NAMES.begin()));
    if (scroller()) scroller()->SetXY(engine::TruncateToInt(last.pos), 0);
}

const char* Screen_Shop::continueEvent() const {
    return m_params.menuScreen == MenuScreen::None ? "close_shop" : "goToScreen_shopScreen";
}

void Screen_Shop::ShowRequestedTab() {
    ShowTab(m_params.tab);
    if (!scroller()) return;
    if (m_params.tab == Tab::Inventory && m_params.inventoryShowBatteries) scroller()->SetCurrentPage(BATTERIES_PAGE);
    if (m_params.tab == Tab::Weapons && !m_params.showUpgradeWindow.empty()) {
        // A card's index serves as its page, because the scroll step is one card wide. A weapon
        // that is not on the shelf gives -1 and leaves the strip where it is, but its upgrade
        // window is still requested.
        if (const int index = GetItemIndex(m_params.showUpgradeWindow); index >= 0) scroller()->SetCurrentPage(index);
        RecreateWeaponUpgradeWindow(ks::ShopHelpers::GetItem(m_params.showUpgradeWindow));
    }
}

void Screen_Shop::ShowTab(Tab tab) {
    if (tab == Tab::Last || tab == Tab::None) return;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) m_tabs[i]->SetSelected(static_cast<Tab>(i) == tab);
    // The exchange stores the new tab before RecreateItems reads it and returns the old one, so
    // the scroll position is kept only when the same tab is shown again.
    RecreateItems(std::exchange(m_currentTab, tab) == tab);
}

void Screen_Shop::RecreateItems(bool keepPosition) {
    const glm::ivec2 position = keepPosition && scroller() ? scroller()->GetXY() : glm::ivec2();
    DestroyItems();
    m_itemLayer = CreateLayer("shop_screen_weapons", ui::RenderLayer::Layer1);
    if (!m_itemLayer || !_ShopItemWidget) return;
    m_buyEffect = m_itemLayer->CreateImage({_BuyEffect, {._Order = FLASH_ORDER}});
    m_buyEffect->setVisible(false);

    const auto width = static_cast<float>(_ShopItemWidget->_Width);
    // Each card gets a third of the design width, with half a gap on either side. If that width
    // were 990 and a card 300 wide, the gap would be 30 and the cards would start at 15, 345 and
    // 675, then go on every 330.
    const float gap = (UI::DESIGN_WIDTH - CARDS_IN_VIEW * width) / CARDS_IN_VIEW;
    const float height =
        UI::CalcRelativeRect({}, _ShopItemWidget->_Width, _ShopItemWidget->_Height, UI::screenRect()).height;
    m_shelf = EntriesOfTab(m_currentTab, m_params.onlyBank);
    float x = gap / 2;
    for (const ShelfEntry& shown : m_shelf) {
        m_shopItemWidgets.push_back(InstantiateGui(_ShopItemWidget));
        m_shopItemWidgets.back()->Init(shown.entry, Widget_Shop_Item::ViewType::Shop, {._X = engine::RoundToInt(x)},
                                       {0, 0, 0, height}, m_itemLayer);
        x += gap + width;
    }

    // Whole pixels a card, as the cards are laid out, so that the strip ends at its last card.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const auto stripWidth = static_cast<float>(UI::screenWidth() / CARDS_IN_VIEW * std::ssize(m_shelf));
    const float screenWidth = UI::screenRect().width;
    m_itemLayer->SetScroller({0, 0, stripWidth, height}, {0, UI::CalcRect(_ItemsRect).y, screenWidth, height},
                             GLIDE_SECONDS);
    scroller()->SetXY(position.x, position.y);
    scroller()->SetScrollStep(screenWidth / CARDS_IN_VIEW);
}

void Screen_Shop::DestroyItems() {
    for (Widget_Shop_Item* card : std::exchange(m_shopItemWidgets, {})) DestroyGui(card);
    m_shelf.clear();
    m_dots.Clear();
    DestroyLayer(m_itemLayer);
}

// Gives -1 for an empty uid or one that is not on the current shelf, so callers must test the
// result before using it as a page.
int Screen_Shop::GetItemIndex(const ks::UID& uid) const {
    const auto found = std::ranges::find(m_shelf, uid, &ShelfEntry::itemUID);
    return uid.empty() || found == m_shelf.end() ? -1 : static_cast<int>(found - m_shelf.begin());
}

/// The rebuild destroys the card, so its place is read first.
void Screen_Shop::RecreateAndFlash(const Widget* card) {
    const std::optional<ui::Rect> place = card ? std::optional(card->GetRect()) : std::nullopt;
    RecreateItems(true);
    if (!place || !m_buyEffect) return;
    m_buyEffect->SetRect(*place);
    m_buyEffect->setVisible(true);
    m_buyEffectTime = _BuyEffectTime;
    m_buyEffectFrame = 0;
}

void Screen_Shop::UpdateBuyEffect() {
    // The first three updates after a rebuild use up no flash time. With 0.09 s to show and frames
    // of 0.02 s, counting starts at the fourth update and the image is hidden at the eighth.
    if (m_buyEffectTime <= 0 || ++m_buyEffectFrame <= MIN_FLASH_FRAMES) return;
    m_buyEffectTime -= App::realDeltaTime();
    if (m_buyEffectTime <= 0 && m_buyEffect) m_buyEffect->setVisible(false);
}

void Screen_Shop::StorePosition() const {
    // The size check below keeps a tab that has no name from indexing past the table. Working on a
    // copy of the settings preserves those that do not belong to the shop.
    const auto tab = static_cast<std::size_t>(m_currentTab);
    ks::Account::Settings settings = App::account().settings();
    settings.shop = {std::string(tab < TAB_NAMES.size() ? TAB_NAMES[tab] : ""),
                     static_cast<float>(scroller()->GetXY().x)};
    App::account().setSettings(std::move(settings));
    App::account().SaveSettings();
}
