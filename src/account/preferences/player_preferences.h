#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "account/money.h"
#include "account/preferences/preference_map.h"
#include "account/preferences/rijndael.h"

namespace ks {

/// Everything the game keeps between sessions: a synced store, which is also the cloud save, and a device-only one.
/// Components write to their own section through a `Prefs` view; nothing reaches the disk before `Save`.
class PlayerPreferences {
public:
    /// One section of a store. Keys are given as parts, texts or indices: `GetInt("weapon", 3, "upgrade", 0)`.
    /// A view holds no data, so it stays good across a cloud load.
    class Prefs {
    public:
        explicit Prefs(std::string prefix = {}, bool local = false) : m_prefix(std::move(prefix)), m_local(local) {}

        bool HasKey(const auto&... keys) const { return map().HasKey(GenerateKey(keys...)); }

        bool GetBool(const auto&... keys) const { return map().GetBool(GenerateKey(keys...)); }
        int GetInt(const auto&... keys) const { return map().GetInt(GenerateKey(keys...)); }
        std::int64_t GetInt64(const auto&... keys) const { return map().GetInt64(GenerateKey(keys...)); }
        float GetFloat(const auto&... keys) const { return map().GetFloat(GenerateKey(keys...)); }
        std::string GetString(const auto&... keys) const { return map().GetString(GenerateKey(keys...)); }
        DateTime GetTime(const auto&... keys) const { return map().GetTime(GenerateKey(keys...)); }
        Money GetMoney(const auto&... keys) const { return {GetInt(keys..., "cash"), GetInt(keys..., "coins")}; }
        /// Use this, not `GetInt`, for the length of a list: saved texts are not trusted.
        int GetCount(const auto&... keys) const { return map().GetCount(GenerateKey(keys...)); }

        void SetBool(bool value, const auto&... keys) { map().Set(GenerateKey(keys...), value); }
        void SetInt(int value, const auto&... keys) { map().Set(GenerateKey(keys...), value); }
        void SetInt64(std::int64_t value, const auto&... keys) { map().Set(GenerateKey(keys...), value); }
        void SetFloat(float value, const auto&... keys) { map().Set(GenerateKey(keys...), value); }
        void SetString(std::string value, const auto&... keys) { map().Set(GenerateKey(keys...), std::move(value)); }
        void SetTime(DateTime value, const auto&... keys) { map().SetTime(GenerateKey(keys...), value); }
        void SetMoney(Money value, const auto&... keys) {
            SetInt(value.cash(), keys..., "cash");
            SetInt(value.coins(), keys..., "coins");
        }
        void SetCount(std::size_t count, const auto&... keys) { SetInt(static_cast<int>(count), keys...); }

        std::string GenerateKey(const auto& first, const auto&... rest) const {
            std::string key = m_prefix;
            AppendPart(key, first);
            (AppendPart(key, rest), ...);
            return key;
        }

    private:
        static void AppendPart(std::string& key, std::string_view part);
        static void AppendPart(std::string& key, std::int64_t index);
        PreferenceMap& map() const;

        std::string m_prefix;
        bool m_local;
    };

    static PlayerPreferences& instance();

    static Prefs GetPrefs(std::string prefix) { return Prefs(std::move(prefix), false); }
    static Prefs GetLocalPrefs(std::string prefix) { return Prefs(std::move(prefix), true); }

    const PreferenceMap& prefs() const { return m_prefs; }
    const PreferenceMap& localPrefs() const { return m_localPrefs; }

    /// The synced store's text as it was last saved; empty when there is none.
    std::string data() const;

    int versionCounter() const;
    DateTime versionTime() const;
    DateTime firstVersionTime() const;
    std::string versionBundle() const;
    std::string versionDeviceID() const;
    std::string versionGUID() const;
    /// The application version that wrote the text last loaded; empty for a new store.
    const std::string& loadedVersionBundle() const { return m_loadedVersionBundle; }

    void SetFacebookID(std::string id) { m_facebookID = std::move(id); }

    /// Loads both stores from the device and answers for the synced one. A text that cannot be read is set aside and
    /// the copy before it is tried.
    bool Load();
    bool LoadFromServer(std::string_view data) { return LoadFromString(data, false); }
    /// Replaces one store; on failure it stays as it was.
    bool LoadFromString(std::string_view data, bool local);

    void Save(bool asNewVersion = false);
    /// A routine save whose caller needn't wait for the disk, nor for the encoding: the store as it is now is encoded
    /// and written on the settings' writer; a failed write is logged and written again at the next save.
    void SaveLater();
    void SaveAsNewVersion() { Save(true); }

private:
    PlayerPreferences();

    bool LoadFromDevice(bool local);
    /// Puts both stores in the settings; false if there was nothing to put.
    bool SetSettings(bool asNewVersion);
    std::string SaveToString(PreferenceMap& map, bool asNewVersion) const;
    void SetVersionParams(PreferenceMap& map, bool incVersion) const;

    PreferenceMap m_prefs;
    PreferenceMap m_localPrefs;
    std::string m_facebookID;
    std::string m_loadedVersionBundle;
    Rijndael m_rij;
};

}  // namespace ks
