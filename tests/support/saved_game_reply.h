#pragma once

#include "online/server/game_server.h"

namespace test {

/// A finished request that brought this saved game, for showing it without a server.
ks::GameServer_Azure::RequestPtr SavedGameReply(ks::GameServer_Azure::GameData savedGame);

}  // namespace test
