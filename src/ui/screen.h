#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/host/device.h"
#include "online/server/game_server.h"
#include "online/social/facebook.h"
#include "ui/layer_manager.h"
#include "ui/view.h"

namespace ks {
class ShopItem;
class ShopItemBase;
class Tournament;
}  // namespace ks

enum class MenuScreen;

namespace ui {

class Window;

/// The base of every screen and window. Its owner calls `Init`, then each frame `OnEvent` for the queued events and
/// `ManualUpdate`. It holds at most one dialog, one custom window and one wait window, and destroys them and its layers
/// when it goes.
class Screen : public View {
public:
    static constexpr const char* DESTROY_DIALOG = "destroyDialog_baseScreen";
    static constexpr const char* DESTROY_CUSTOM_WINDOW = "destroyCustomWindow_baseScreen";
    static constexpr const char* CLOSE_THIS_WINDOW = "closeThisWindow";

    /// An override calls this first.
    virtual void Init(LayerManager& layers, const Param& param);
    /// An override handles its own names and passes the rest on to this.
    virtual void OnEvent(const Event& e);
    void ManualUpdate() override;
    void ManualDestroy() override;
    /// False while it is still loading something; the screen before it stays up until then.
    virtual bool displayed() const { return true; }
    /// False leaves the key to the question whether to quit.
    virtual bool OnBackButton() { return false; }
    /// True between a payment and what it pays for, as from the energy spent on a run to the run's start.
    virtual bool paying() const { return false; }
    /// Whether it or a window open on it is paying. What comes by the clock in place of a screen waits until it isn't.
    bool midPayment() const;

    /// Queues the event for the next frame.
    void FireEvent(const Event& e) const;

    bool dialogPresent() const;
    bool customWindowPresent() const;
    bool waitWindowPresent() const;
    bool anyWindowPresent() const { return dialogPresent() || customWindowPresent() || waitWindowPresent(); }
    Ref<Window> customWindow() const { return m_customWindow; }
    /// Seconds for which the wait window has been up.
    float waitTime() const { return m_waitTime; }

    bool showAds() const { return m_showAds && !customWindowPresent() && !dialogPresent(); }
    void DropShowAds() { m_showAds = false; }

    void DestroyDialog();
    void DestroyCustomWindow();
    /// Takes over an initialised window in place of the open one.
    void SetCustomWindow(Window* window);
    void CreateWaitWindow();
    virtual void DestroyWaitWindow();

    /// Copies a window's template, calls its `Init` with `args` and the layers, and makes it the custom window.
    /// Nothing changes without a template. Opened over its own kind, it is that window built again: it keeps the
    /// finger held on a button that it shows again, and the dialog and window open on it.
    template <class T, class... Args>
    Ref<T> OpenWindow(Ref<T> source, Args&&... args) {
        const Ref<T> window = InstantiateGui(source);
        if (!window) return nullptr;
        InitInPlaceOfOwnKind(*window, [&] { window->Init(std::forward<Args>(args)..., layers()); });
        SetCustomWindow(window);
        return window;
    }

    /// The template "Windows/" + name; null when there is none.
    template <class T>
    static Ref<T> WindowTemplate(const std::string& name) {
        return engine::Resources::Load<T>("Windows/" + name);
    }

    // The shared dialogs. Each replaces the open one.
    void CreateOkDialog(const std::string& text1, const std::string& text2, const Event& ok = DESTROY_DIALOG);
    void CreateYesNoDialog(const std::string& text1, const std::string& text2, const Event& yes,
                           const Event& no = DESTROY_DIALOG);
    void CreateNoEnoughCashDialog();
    void CreateNoEnoughCoinsDialog();
    void CreateNoEnoughCoinsDialog(const Event& yes);
    void CreateNoEnoughCoinsDialog(MenuScreen backScreen, const Param& screenParams);
    void CreateNoEnoughMoneyDialog(const ks::Money& price);
    void CreateNoEnoughMoneyDialog(const ks::Money& price, MenuScreen backScreen, const Param& screenParams);
    void CreateNoEnergyDialog();
    void CreateUnlockedLocationDialog(const std::string& locationName, const Event& ok);
    void CreateRewardCoinsDialog(const Event& ok);
    void CreateRewardCashDialog(const Event& ok);
    void CreateTimeoutDialog();

    // The shared custom windows.
    void CreateEnergyChargeWindow();
    void CreateInviteFriendsWindow(const Event& close = DESTROY_CUSTOM_WINDOW);
    void CreateGooglePlayWindow(const Event& close = DESTROY_CUSTOM_WINDOW);
    /// Nothing happens unless the request brought a saved game.
    void CreateCloudSynkWindow(const ks::GameServer_Azure::RequestPtr& request);
    void CreateUpdatingWeaponWindow();
    void CreateRateUsWindow();
    void CreateWatchForRewardWindow(ks::ShopItemBase* item, const std::string& rewardType,
                                    const std::string& closeEventName);
    void CreateBuyOrDieWindow(ks::ShopItem* weapon, ks::ShopItem* suit);
    void CreateBuyOrUpgradeWindow();
    void CreateGiftWindow(const ks::Money& gift);
    void CreateTapToTurnInfoWindow();
    void CreateTournamentRewardWindow(const std::shared_ptr<ks::Tournament>& tournament);

    /// Shows the game full screen in the largest of the device's display modes. False without one, or when the
    /// display refused it.
    static bool SwitchToFullscreen();
    /// A mode takes the place of the best so far when it is at least as wide and at least as tall; nothing for none.
    static std::optional<engine::DisplayMode> LargestDisplayMode(const std::vector<engine::DisplayMode>& modes);

    void OpenBrashmoorFacebookPage();
    void GoToShop_Bank();
    void GoToShop_Inventory();

    // Checks that may interrupt the player. Each answers whether it did.
    bool CheckedCreateTapToTurnInfoWindow();
    bool CheckFinishedWeaponUpgrade();
    bool CheckAndShowNewCloudVersion();
    bool CheckAndShowNewProduct();
    bool CheckAndShowTournamentPrizeWindow();
    /// The last three in turn, until one acts.
    bool CheckAndShowBreakingScreenAndWindows();

    /// Polls the login in `m_facebookStatus`. True once the wait is over: the wait window is then closed, and the
    /// player told how it went in a dialog that, on success, fires `logged`.
    bool ProcessFacebookLogin(const Event& logged);

protected:
    LayerManager& layers() const { return *m_manager; }
    /// Null when the name is in use. The first one becomes `layer()`, on which the screen's own `Create` calls build.
    Ref<Layer> CreateLayer(const std::string& name, RenderLayer renderLayer = RenderLayer::Layer0);
    /// For a layer that must go before the screen does. Null is ignored.
    void DestroyLayer(Layer* layer);

    /// A screen that starts a login keeps its status here and opens the wait window.
    ks::Facebook::ActionStatusPtr m_facebookStatus;

private:
    void InitInPlaceOfOwnKind(Window& window, const std::function<void()>& init);
    void HandleBackButton();
    void ViewFinishedWeaponUpgrade();

    Ref<LayerManager> m_manager;
    std::vector<Ref<Layer>> m_ownLayers;
    Ref<Window> m_dialog;
    Ref<Window> m_customWindow;
    Ref<Window> m_waitWindow;
    float m_waitTime = 0;
    bool m_showAds = true;
    /// The frame whose back key this screen has answered, so that a window that answers its own is not asked twice.
    std::int64_t m_backKeyFrame = -1;
};

}  // namespace ui
