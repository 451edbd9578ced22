#pragma once

#include "account/shop/shop_item.h"
#include "online/ads/ad_manager.h"

/// The shop's entry that gives coins for watching a video.
class AdColonyShopItem : public ks::ShopItem {
public:
    bool available() const { return bmor::ads::AdManager::IsVideoAvailable(bmor::ads::AdManager::COINS); }
    ks::Money money() const override {
        return {0, bmor::ads::AdManager::GetVideoRewardAmount(bmor::ads::AdManager::COINS)};
    }
};
