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

    AUTHORED_FIELDS(webHost, timeServer)

    /// The settings in force.
    static Config& current();

    /// Reads a file into `current`. False if anything in it was wrong, each fault logged with its field.
    static bool Load(const std::string& file);
};

}  // namespace platform
