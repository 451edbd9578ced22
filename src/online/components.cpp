/*
 * Registers this folder's component types with the engine; a new one needs its own line here
 * before templates and scenes can use it.
 */
#include "online/components.h"

#include "engine/authoring/component_registry.h"
#include "level/level_desc.h"
#include "online/ads/video_ads.h"
#include "online/ads/video_shop_item.h"
#include "online/tournaments/multiplayer.h"

namespace ks {

void RegisterOnlineComponents() {
    engine::RegisterComponent<AdParams>();
    engine::RegisterComponent<AdColonyShopItem>();
    engine::RegisterComponent<MultiplayerLevels>();
}

}  // namespace ks
