#pragma once

#include "account/shop/store_product.h"
#include "ui/controls/image.h"
#include "ui/controls/time_control.h"

/// A store product that is sold as a timed offer, with the pictures of its window and of its row in the shop.
class SpecialOfferShopItem : public ks::StoreProduct {
public:
    ui::TimeControl::InspectorParams _Timer;
    ui::Image::InspectorParams2 _OfferImage;
    ui::Image::InspectorParams2 _OfferShopImage;
    ui::Image::InspectorParams2 _OfferShopBanner;
    ui::InspectorPos _OfferDiscountBannerPos;
    ui::InspectorPos _OfferShopDiscountBannerPos;
    AUTHORED_FIELDS_AFTER(ks::StoreProduct, _Timer, _OfferImage, _OfferShopImage, _OfferShopBanner,
                          _OfferDiscountBannerPos, _OfferShopDiscountBannerPos)

    // The banners are empty until `SaleManager` accepts a discount.
    ui::Image::InspectorParams2 GetOfferDiscountBanner() const {
        return {m_offerDiscountBanner, _OfferDiscountBannerPos};
    }
    ui::Image::InspectorParams2 GetOfferShopDiscountBanner() const {
        return {m_offerShopDiscountBanner, _OfferShopDiscountBannerPos};
    }
    void SetOfferDiscountBanner(const ui::Style_Image& image) { m_offerDiscountBanner = image; }
    void SetOfferShopDiscountBanner(const ui::Style_Image& image) { m_offerShopDiscountBanner = image; }

private:
    ui::Style_Image m_offerDiscountBanner;
    ui::Style_Image m_offerShopDiscountBanner;
};
