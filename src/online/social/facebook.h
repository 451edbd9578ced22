#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/ordered_map.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "online/friends/player_name.h"

namespace ks {

class JsonData;

/// The social network client: signs the player in with the permissions that a feature needs, and reads the player,
/// the friends and their pictures from the Graph API. Nothing is stored; where the network is absent it never
/// initialises.
class Facebook {
public:
    enum class Permissions { None, Me, Friends, InviteFriends, PostPicture, Share, Opponent };

    /// One player of the network. The name is "Player" until it is known.
    class Player : public std::enable_shared_from_this<Player> {
    public:
        explicit Player(std::string id, PlayerName name = {"Player", ""})
            : m_id(std::move(id)), m_playerName(std::move(name)) {}

        const std::string& id() const { return m_id; }
        const PlayerName& name() const { return m_playerName; }
        /// Null until it has arrived.
        engine::Texture* picture() const { return m_picture.get(); }
        /// The picture's request has ended, with or without one.
        bool gotPicture() const { return m_gotPicture; }

        /// Asks once.
        void RequestPicture();
        void RequestNameAndPicture();

    private:
        void TakeNameAndPicture(const JsonData& record);
        void DownloadPicture(const std::optional<std::string>& url);

        std::string m_id;
        PlayerName m_playerName;
        std::unique_ptr<engine::Texture> m_picture;
        bool m_pictureRequested = false;
        bool m_gotPicture = false;
    };

    /// What the caller of `Login` or `PostPicture` polls.
    struct ActionStatus {
        enum class Status { Processing, Done, Cancelled, Error };

        Status status = Status::Error;
        std::string errorMessage;
    };

    using PlayerPtr = std::shared_ptr<Player>;
    using Players = OrderedMap<std::string, PlayerPtr>;
    using ActionStatusPtr = std::shared_ptr<const ActionStatus>;
    /// `text` is the reply, or the error's text.
    using ResultCallback = std::function<void(const std::string& text, bool error)>;
    /// `error` is empty when the permissions are held.
    using Action = std::function<void(const std::string& error)>;

    static void Init();
    static void ManualUpdate();

    /// The network is there on this device. Every offer of it asks this first: where it isn't, no screen offers a
    /// login, an invitation or anything else of it, and a screen shows what it can without it.
    static bool setUp();
    /// LOG IN is offered: the network is set up and no whole login stands (none, or one whose own record is missing).
    static bool loginOffered();
    static bool initialized();
    /// Signed in.
    static bool connected();
    static bool connecting();
    /// Rises when the own record arrives and when the friend list arrives or grows.
    static int passport();
    static bool hasFriendList();
    static bool hasPlayer() { return player() != nullptr; }
    static bool allDataReceived();

    /// The own record; null until it has arrived.
    static PlayerPtr player();
    // Both are empty unless signed in.
    static std::string meID();
    static std::string accessToken();

    static Players friends();
    static std::vector<PlayerPtr> friendsArray();
    static std::vector<std::string> friendIDs();
    /// Anyone's record, which fills in later if it was not known. Null unless signed in.
    static PlayerPtr GetPlayerData(const std::string& id);

    /// Also asks again for what an earlier login failed to bring.
    static ActionStatusPtr Login();
    /// Undoes a login that was reported to the player as failed: the network signs out, what came of the login is
    /// forgotten, and answers to it that come later are dropped, so that LOG IN is offered again.
    static void AbandonLogin();
    static void InviteFriends();
    /// The text is required, though the network does not let an app send it.
    static ActionStatusPtr PostPicture(std::unique_ptr<engine::Texture> picture, const std::string& text);

    /// `path` follows the API's version; whatever came from outside must be percent-encoded.
    static void DoRequest(const std::string& path, Permissions kind, ResultCallback callback);
    static void DoPost(const std::string& path, engine::WebForm form, Permissions kind, ResultCallback callback);
    /// Runs the action at once, or after the login that its kind needs.
    static void DoActionWithPermissions(Action action, Permissions kind);

    static void Error(const std::string& detail);
};

}  // namespace ks
