#pragma once

namespace engine {
class GameObject;
}

namespace ks {
class ShopItemBase;
}

/// Shows the bonus's shop picture, in proportion, on the square sprite below `holder` that is tagged "bonus_plane".
/// Without a bonus or a picture the sprite stays as it was authored.
void ShowOnBonusPlane(const engine::GameObject& holder, const ks::ShopItemBase* bonus);
