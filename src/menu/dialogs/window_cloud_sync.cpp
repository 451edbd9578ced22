#include "menu/dialogs/window_cloud_sync.h"

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "core/ksi_app.h"

namespace {

constexpr std::size_t MAX_TIME_LENGTH = 40;  // the server's copy may hold any text

}  // namespace

void Window_CloudSync::Init(const ks::GameServer_Azure::RequestPtr& request, ui::LayerManager& layers) {
    if (!InitWindow(layers, "cloudSynk_window")) return;
    const ks::GameServer_Azure::GameData* cloud = request ? request->serverGameData() : nullptr;
    if (!cloud) return;

    CreateText(std::to_string(cloud->rank), _CloudRank);
    CreateText(cloud->time.substr(0, MAX_TIME_LENGTH), _CloudTime);
    CreateText(std::to_string(ksi::App::account().mission()->rank()), _LocalRank);
    CreateText(ksi::App::prefs().versionTime().ToLocalTime().ToDisplayString(), _LocalTime);
    // The window comes by itself, and either choice replaces a save.
    CreateArmedButton(_ButtonDownload, {"download_cloudSynkWindow", request});
    CreateArmedButton(_ButtonUpload, {"upload_cloudSynkWindow", request});
}
