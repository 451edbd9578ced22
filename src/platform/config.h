#pragma once

#include <string>

#include "engine/authoring/authored_fields.h"

namespace platform {

/// The optional config.json: addresses, tokens and service switches.
/// With every address empty, as it starts, the game is fully offline and makes no connection.
struct Config {
    /// Where "/ks_data.json" is fetched from, for example "https://files.example".
    std::string webHost;
    /// Any web server; its Date header corrects the clock.
    std::string timeServer;

    /// The studio's pages, which are only ever handed to the browser.
    struct Links {
        std::string site = "https://brashmoor.example";  ///< Without a closing slash.
        std::string news = "https://brashmoor.example/news/";
        std::string socialPage = "https://social.example/brashmoor";
        std::string socialPageId = "0";
        std::string microblog = "https://microblog.example/brashmoor";
        /// The game's page in the store, where it is rated.
        std::string store = "https://store.example/details?id=com.fenmark.kestrow";
        AUTHORED_FIELDS(site, news, socialPage, socialPageId, microblog, store)
    };
    Links links;

    /// The game server's base address. It is sent tokens, so it must be https or this machine.
    std::string gameServer;
    /// The base address of "/shared/tournaments.json": https or this machine. Another is logged at start, and the game
    /// goes on without the file.
    std::string tournamentsHost;

    struct Social {
        std::string graphUrl;  ///< The base address of the Graph API; https or this machine.
        std::string token;
        std::string userId;
        AUTHORED_FIELDS(graphUrl, token, userId)
        void AfterRead(const engine::AuthoredValue& value) const;
    };
    Social social;

    /// Lets the local player sign in to the achievements and leaderboards.
    bool gamesServices = true;
    /// Shows a card wherever a video advert would play.
    bool placeholderAdverts = false;

    AUTHORED_FIELDS(webHost, timeServer, links, gameServer, tournamentsHost, social, gamesServices, placeholderAdverts)
    /// An address that would be refused at every request is refused here, by its field, so that a mistyped one is seen.
    void AfterRead(const engine::AuthoredValue& value) const;

    /// The settings in force.
    static Config& current();

    /// Reads a file into `current`. False if anything in it was wrong, each fault logged with its field.
    static bool Load(const std::string& file);
};

}  // namespace platform
