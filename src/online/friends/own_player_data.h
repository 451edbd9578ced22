#pragma once

#include "online/server/game_server.h"

namespace ks {

/// The player's rank and equipment as friends see them, without the level scores.
/// What the catalogue does not know is left out.
GameServer_Azure::PlayerData OwnPlayerData();

}  // namespace ks
