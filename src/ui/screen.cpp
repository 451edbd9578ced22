/*
 * Carries what screens and windows share: reacting to common events, updating and closing the
 * windows open on a screen, and answering the back key. Unless a branch returns early, an event
 * handled here is then passed to the custom window and the dialog, which are Screens too, so it
 * can travel down a chain of them. The dialog, custom window and wait window are each cleared from
 * their member before being destroyed. Init has to come first, because layers are made and events
 * queued through the manager it stores.
 */
#include "ui/screen.h"

#include "account/account.h"
#include "core/app.h"
#include "engine/host/device.h"
#include "engine/host/time.h"
#include "menu/dialogs/window_loading.h"
#include "online/ads/ad_manager.h"
#include "ui/window.h"

namespace ui {

void Screen::Init(LayerManager& layers, const Param& /*param*/) {
    m_manager = &layers;
    m_waitTime = 0;
}

void Screen::OnEvent(const Event& e) {
    const std::string& name = e.name();
    if (name == CLOSE_THIS_WINDOW) {
        // The window to close travels in the event. The name stops here even when the parameter
        // holds no window.
        if (Window* window = e.param().As<Window>()) window->CloseWindow();
        return;
    }
    if (name == "chargeEnergy_baseScreen") {
        DestroyDialog();
        // Returning here keeps the event from the window it has just opened.
        return CreateEnergyChargeWindow();
    }

    if (name == DESTROY_CUSTOM_WINDOW) {
        DestroyCustomWindow();
    } else if (name == DESTROY_DIALOG) {
        DestroyDialog();
    } else if (name == "viewFinishedWeaponUpgrade_baseScreen") {
        ViewFinishedWeaponUpgrade();
    } else if (name == "refuseViewFinishedWeaponUpgrade_baseScreen") {
        App::account().ClearLastFinishedWeaponUpgrade();
        DestroyDialog();
    } else if (name == "exitGame_screen") {
        DestroyDialog();
        engine::Device::Quit();
    }
    // Both members are read after the branches above, so a window destroyed there no longer gets
    // the event.
    if (m_customWindow) m_customWindow->OnEvent(e);
    if (m_dialog) m_dialog->OnEvent(e);
}

void Screen::ManualUpdate() {
    if (m_dialog) m_dialog->ManualUpdate();
    if (m_customWindow) m_customWindow->ManualUpdate();
    // The request is dropped only once ShowAppResume answers true; until then it is tried again in
    // each update that finds no dialog or custom window open.
    if (showAds() && bmor::ads::AdManager::ShowAppResume()) DropShowAds();
    if (App::backButtonPressed()) HandleBackButton();
    if (m_waitWindow) {
        m_waitWindow->ManualUpdate();
        m_waitTime += App::waitDeltaTime();
    }
}

void Screen::HandleBackButton() {
    // The exchange yields the frame of the previous answer: in frame 500 a first call gets an
    // older number and goes on, a second gets 500 and stops.
    if (std::exchange(m_backKeyFrame, engine::Time::frameCount()) == engine::Time::frameCount()) return;
    if (m_dialog) {
        m_dialog->CloseWindow();
    } else if (m_customWindow && m_customWindow->closeActsOnRun() && m_customWindow->dialogPresent()) {
        // The window's own dialog closes before the window does. The cast is needed because
        // HandleBackButton is private to Screen.
        static_cast<Screen&>(*m_customWindow).HandleBackButton();
    } else if (m_customWindow) {
        m_customWindow->CloseWindow();
    } else if (!OnBackButton() && !m_waitWindow && !dynamic_cast<Window*>(this)) {
        CreateYesNoDialog("Do you sure you want to", "quit the game?", "exitGame_screen");
    }
}

void Screen::ManualDestroy() {
    DestroyDialog();
    DestroyCustomWindow();
    DestroyWaitWindow();
    for (Layer* layer : std::exchange(m_ownLayers, {})) DestroyLayer(layer);
}

void Screen::FireEvent(const Event& e) const {
    if (m_manager) m_manager->OnEvent(e);
}

Ref<Layer> Screen::CreateLayer(const std::string& name, RenderLayer renderLayer) {
    const Ref<Layer> created = layers().CreateLayer(name, renderLayer);
    if (!created) return nullptr;
    // DestroyLayer leaves its entry in the list, so entries that have become null since are
    // dropped here; otherwise the list would grow with each layer made and destroyed.
    std::erase_if(m_ownLayers, [](const Ref<Layer>& own) { return !own; });
    m_ownLayers.push_back(created);
    if (!layer()) SetArea(created, UI::screenRect());
    return created;
}

void Screen::DestroyLayer(Layer* layer) {
    if (layer && m_manager) m_manager->DestroyLayer(layer->name());
}

bool Screen::midPayment() const {
    return paying() || (m_dialog && m_dialog->midPayment()) || (m_customWindow && m_customWindow->midPayment());
}

bool Screen::dialogPresent() const { return m_dialog; }

bool Screen::customWindowPresent() const { return m_customWindow; }

bool Screen::waitWindowPresent() const { return m_waitWindow; }

void Screen::DestroyDialog() { DestroyGui(std::exchange(m_dialog, nullptr).get()); }

void Screen::DestroyCustomWindow() { DestroyGui(std::exchange(m_customWindow, nullptr).get()); }

void Screen::DestroyWaitWindow() { DestroyGui(std::exchange(m_waitWindow, nullptr).get()); }

// A window that opened over its own kind would find its layer's name taken, and stay open unseen; so that one goes
// first. What the player holds on it stays: the touch on a button that the new one shows again, and its own dialog and
// window, which the new one takes over unless it opened its own.
void Screen::InitInPlaceOfOwnKind(Window& window, const std::function<void()>& init) {
    Screen* former = m_customWindow.get();
    // The exact dynamic types are compared, so a class derived from the open window's class counts
    // as another kind.
    if (!former || typeid(*former) != typeid(window)) return init();

    const LayerManager::Rebuild rebuild(layers());
    // Taken out before DestroyCustomWindow, since a screen destroys its own dialog and window when
    // it goes.
    Ref<Window> dialog = std::exchange(former->m_dialog, nullptr);
    Ref<Window> custom = std::exchange(former->m_customWindow, nullptr);
    for (Window* kept : {dialog.get(), custom.get()}) {
        if (kept) kept->transform().SetParent(&window.transform());  // or they would go with the old one
    }
    DestroyCustomWindow();
    init();
    Screen& built = window;
    // What init opened wins. A window handed over leaves its local null, so the two calls below
    // destroy just what was not taken: if init opened a dialog but no window, the former dialog
    // goes and the former window stays.
    if (!built.m_dialog) built.m_dialog = std::exchange(dialog, nullptr);
    if (!built.m_customWindow) built.m_customWindow = std::exchange(custom, nullptr);
    DestroyGui(dialog.get());
    DestroyGui(custom.get());
}

void Screen::SetCustomWindow(Window* window) {
    // After InitInPlaceOfOwnKind has replaced the same kind, nothing is left to destroy here; a
    // window of another kind stays until now, through the new one's Init.
    DestroyCustomWindow();
    m_customWindow = window;
}

void Screen::CreateWaitWindow() {
    // A repeated call keeps the window and the time already counted.
    if (m_waitWindow) return;
    m_waitWindow = InstantiateGui(WindowTemplate<Window_Loading>("Loading"));
    if (m_waitWindow) m_waitWindow->Init(layers(), {});
    m_waitTime = 0;
}

bool Screen::SwitchToFullscreen() {
    const std::optional<engine::DisplayMode> mode = LargestDisplayMode(engine::Device::displayModes());
    return mode && engine::Device::SwitchToFullscreen(*mode);
}

std::optional<engine::DisplayMode> Screen::LargestDisplayMode(const std::vector<engine::DisplayMode>& modes) {
    std::optional<engine::DisplayMode> best;
    for (const engine::DisplayMode& mode : modes) {
        // The order of the list matters when neither mode covers the other: of 1280x1024 and
        // 1600x900, whichever comes first stays. Of two equal sizes the later one wins.
        if (!best || (mode.width >= best->width && mode.height >= best->height)) best = mode;
    }
    return best;
}

}  // namespace ui
