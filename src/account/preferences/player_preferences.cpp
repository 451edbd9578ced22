/*
 * Loads, version-stamps and saves two key-value stores, a synced and a device-only one, each as
 * one enciphered text under its own setting. `Prefs` views find their map through the single
 * instance at every access, so they see whatever a load has moved in. Loading tries the current
 * text, then the previous copy. Saving stamps the maps first and encodes them after, either at
 * once (`Save`) or on the settings' writer from copies (`SaveLater`). On both paths the synced
 * store goes first, and the local one is encoded only if that worked.
 */
#include "account/preferences/player_preferences.h"

#include <memory>
#include <mutex>

#include "account/preferences/saved_text.h"
#include "account/save_cipher_settings.h"
#include "core/ksi_app.h"
#include "engine/host/stored_settings.h"

namespace ks {
namespace {

using engine::StoredSettings;

constexpr auto SYNCED_SETTING = "preferences";
constexpr auto LOCAL_SETTING = "preferencesLocal";

constexpr auto VERSION_COUNTER = "prefs.versionCounter";
constexpr auto VERSION_TIME = "prefs.versionTime";
constexpr auto VERSION_BUNDLE = "prefs.versionBundle";
constexpr auto VERSION_DEVICE_ID = "prefs.versionDeviceID";
constexpr auto FIRST_VERSION_TIME = "prefs.firstVersionTime";
constexpr auto VERSION_GUID = "prefs.versionGUID";
constexpr auto FACEBOOK_ID = "prefs.fbID";

}  // namespace

// Joins parts with dots and puts none in front of the first: with an empty prefix, the parts
// "weapon", 3, "upgrade", 0 give "weapon.3.upgrade.0". Changing this would orphan the keys of
// existing saves.
void PlayerPreferences::Prefs::AppendPart(std::string& key, std::string_view part) {
    if (!key.empty()) key += '.';
    key += part;
}

void PlayerPreferences::Prefs::AppendPart(std::string& key, std::int64_t index) {
    AppendPart(key, std::to_string(index));
}

PreferenceMap& PlayerPreferences::Prefs::map() const { return m_local ? instance().m_localPrefs : instance().m_prefs; }

PlayerPreferences::PlayerPreferences() : m_rij(SLT, VCT) {}

PlayerPreferences& PlayerPreferences::instance() {
    static PlayerPreferences store;
    return store;
}

std::string PlayerPreferences::data() const { return StoredSettings::Get(SYNCED_SETTING).value_or(""); }

int PlayerPreferences::versionCounter() const { return m_prefs.GetInt(VERSION_COUNTER); }
DateTime PlayerPreferences::versionTime() const { return m_prefs.GetTime(VERSION_TIME); }
DateTime PlayerPreferences::firstVersionTime() const { return m_prefs.GetTime(FIRST_VERSION_TIME); }
std::string PlayerPreferences::versionBundle() const { return m_prefs.GetString(VERSION_BUNDLE); }
std::string PlayerPreferences::versionDeviceID() const { return m_prefs.GetString(VERSION_DEVICE_ID); }
std::string PlayerPreferences::versionGUID() const { return m_prefs.GetString(VERSION_GUID); }

// The outcome for the local store is dropped: its loss is logged in `LoadFromDevice` but doesn't
// make the load fail.
bool PlayerPreferences::Load() {
    LoadFromDevice(true);
    return LoadFromDevice(false);
}

bool PlayerPreferences::LoadFromDevice(bool local) {
    const std::string setting = local ? LOCAL_SETTING : SYNCED_SETTING;
    const std::optional<std::string> text = StoredSettings::Get(setting);
    // A text that is present but can't be decoded falls through to the recovery below, with the
    // map still unchanged.
    if (text && LoadFromString(*text, local)) return true;

    // The two are written together, so one store on its own means that the other was lost. Nor was a store never
    // saved while the copy before holds it, or may hold it.
    const std::optional<std::string> previous = StoredSettings::GetPrevious(setting);
    const bool neverSaved = !text && !StoredSettings::Get(local ? SYNCED_SETTING : LOCAL_SETTING) && !previous &&
                            !StoredSettings::PreviousIsUnreadable();
    if (neverSaved) return false;

    // Comes before the `Set` below, which overwrites this setting with the previous copy.
    StoredSettings::KeepAside(setting);
    const bool recovered = previous && LoadFromString(*previous, local);
    if (recovered) {
        StoredSettings::Set(setting, *previous);
    } else {
        StoredSettings::KeepPreviousAside(setting);
    }
    ksi::App::Error("PlayerPrefferences: \"" + setting + "\" " +
                    (text ? "is unreadable and was kept aside; " : "is missing; ") +
                    (recovered ? "using the last good copy" : "starting afresh"));
    return recovered;
}

bool PlayerPreferences::LoadFromString(std::string_view data, bool local) {
    std::optional<PreferenceMap> map = SavedText::Decode(data, m_rij, PP);
    if (!map) return false;

    // Must be read before `SetVersionParams`, which overwrites this entry with the running
    // application's version.
    if (!local) m_loadedVersionBundle = map->GetString(VERSION_BUNDLE);
    SetVersionParams(*map, false);
    (local ? m_localPrefs : m_prefs) = std::move(*map);
    return true;
}

void PlayerPreferences::Save(bool asNewVersion) {
    if (SetSettings(asNewVersion)) StoredSettings::Flush();
}

void PlayerPreferences::SaveLater() {
    if (!m_rij.initialized()) return;  // nothing could be encoded, as in `SetSettings`
    // Stamped before the copies are taken, since the writer encodes the copies and never touches
    // the live maps.
    SetVersionParams(m_prefs, false);
    SetVersionParams(m_localPrefs, false);
    // Encoding a store that holds a large tournament's places costs more than a frame, so the settings' writer encodes
    // copies taken now. The two are encoded together, once, as `SetSettings` does: the local one only when the synced
    // one could be.
    struct Stores {
        // `make_shared` fills these members by position. The two maps have the same type, so
        // swapping them would still compile and would save each store under the other's setting.
        PreferenceMap synced;
        PreferenceMap local;
        Rijndael cipher;  // of its own: a cipher keeps the last key it derived
        std::once_flag once;
        std::optional<std::string> syncedText;
        std::optional<std::string> localText;

        void Encode() {
            // Whichever of the two callbacks runs first encodes both stores; the other finds the
            // texts ready.
            std::call_once(once, [this] {
                const auto encode = [this](const PreferenceMap& map) {
                    std::string text = SavedText::Encode(map, cipher, PP);
                    // An empty text means that encoding failed, so it is passed on as no value
                    // rather than as a store to write.
                    return text.empty() ? std::nullopt : std::optional(std::move(text));
                };
                syncedText = encode(synced);
                if (syncedText) localText = encode(local);
            });
        }
    };
    // Changes made to the live maps after this line wait for the next save. Both callbacks share
    // ownership, so the copies last until the later one is released.
    const auto stores = std::make_shared<Stores>(m_prefs, m_localPrefs, m_rij);
    StoredSettings::SetLater(SYNCED_SETTING, [stores] {
        stores->Encode();
        return stores->syncedText;
    });
    StoredSettings::SetLater(LOCAL_SETTING, [stores] {
        stores->Encode();
        return stores->localText;
    });
    StoredSettings::FlushLater();
}

bool PlayerPreferences::SetSettings(bool asNewVersion) {
    std::string synced = SaveToString(m_prefs, asNewVersion);
    // Returning here leaves both settings as they were. If only the local store fails, its old
    // setting stays and the save still counts as done.
    if (synced.empty()) return false;
    StoredSettings::Set(SYNCED_SETTING, std::move(synced));

    std::string local = SaveToString(m_localPrefs, asNewVersion);
    if (!local.empty()) StoredSettings::Set(LOCAL_SETTING, std::move(local));
    return true;
}

// Takes the map by mutable reference because the stamps go into the live store as well as into the
// text.
std::string PlayerPreferences::SaveToString(PreferenceMap& map, bool asNewVersion) const {
    SetVersionParams(map, asNewVersion);
    return SavedText::Encode(map, m_rij, PP);
}

void PlayerPreferences::SetVersionParams(PreferenceMap& map, bool incVersion) const {
    const DateTime now = ksi::App::timeUTC();

    // A missing counter reads as 0, so the first new version gets 1. A routine save rewrites the
    // same number, 7 staying 7, and at the largest int the counter stops instead of wrapping.
    map.Set(VERSION_COUNTER, SaturatingAdd(map.GetInt(VERSION_COUNTER), incVersion ? 1 : 0));
    if (incVersion || !map.HasKey(VERSION_TIME)) map.SetTime(VERSION_TIME, now);
    map.Set(VERSION_BUNDLE, ksi::App::bundleVersion());
    map.Set(VERSION_DEVICE_ID, ksi::App::deviceID());

    if (!map.HasKey(FIRST_VERSION_TIME)) map.SetTime(FIRST_VERSION_TIME, now);
    // Set once and then kept, so it still names the device and moment of the store's creation
    // after another device loads the store, unlike the device ID above, which is rewritten every
    // time.
    if (!map.HasKey(VERSION_GUID)) map.Set(VERSION_GUID, ksi::App::deviceID() + ":" + std::to_string(now.ToBinary()));
    // Only fills a gap: a store that already carries an ID keeps it, even when another one has
    // been set.
    if (!m_facebookID.empty() && map.GetString(FACEBOOK_ID).empty()) map.Set(FACEBOOK_ID, m_facebookID);
}

}  // namespace ks
