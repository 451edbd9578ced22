/*
 * Puts a bonus's picture on the tagged sprites below an object and shrinks them to the picture's
 * shape.
 */
#include "menu/reward/bonus_plane.h"

#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float FUN_ITEM_SCALE = 0.7F;

// The longer side keeps its full size: a 200 by 100 picture gives (1, 0.5, 1), and a fun item of
// that shape (0.7, 0.35, 0.7).
engine::Vec3 ScaleFor(const ks::ShopItemBase& bonus) {
    const engine::Rect picture = bonus.shopIcon()._Sprite.rect;
    const float ratio = picture.width / picture.height;
    const engine::Vec3 scale = ratio > 1 ? engine::Vec3(1, 1 / ratio, 1) : engine::Vec3(ratio, 1, 1);
    const bool funItem = ks::ShopHelpers::GetType(bonus.GetItemUID(0)) == ks::ShopHelpers::ItemType::FunItem;
    return funItem ? scale * FUN_ITEM_SCALE : scale;
}

}  // namespace

void ShowOnBonusPlane(const engine::GameObject& holder, const ks::ShopItemBase* bonus) {
    if (!bonus || !bonus->shopIcon()) return;
    for (auto* plane : holder.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (plane->gameObject().tag() != "bonus_plane") continue;
        plane->_Sprite = bonus->shopIcon()._Sprite;
        // This multiplies the present scale, so a second call on the same holder would shrink the
        // sprite again.
        plane->transform().setLocalScale(plane->transform().localScale() * ScaleFor(*bonus));
    }
}
