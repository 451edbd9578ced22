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
        AUTHORED_FIELDS(site, news, socialPage, socialPageId, microblog)
    };
    Links links;

    AUTHORED_FIELDS(webHost, timeServer, links)

    /// The settings in force.
    static Config& current();

    /// Reads a file into `current`. False if anything in it was wrong, each fault logged with its field.
    static bool Load(const std::string& file);
};

}  // namespace platform
