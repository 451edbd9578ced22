/*
 * Answers what a catalogue entry gives by index; a bad index or unset item reads as empty, a
 * negative amount as zero.
 */
#include "account/shop/shop_item.h"

namespace ks {

bool ShopItem::HasItem(int index) const { return index >= 0 && index < itemCount() && _Items[index]._Item; }

UID ShopItem::GetItemUID(int index) const { return HasItem(index) ? _Items[index]._Item->prefabUID() : UID::EMPTY; }

int ShopItem::GetItemAmount(int index) const { return HasItem(index) ? std::max(_Items[index]._Amount, 0) : 0; }

}  // namespace ks
