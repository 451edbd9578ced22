/*
 * Fills in a player's name and picture in two network steps: a Graph API reply gives the picture's
 * address, then a second request fetches the bytes, which are measured and decoded. Both entry
 * points end in the same download step, which marks the picture as settled whether or not one
 * came. The callbacks hold a shared pointer to the player, so it outlives its requests and must
 * itself be owned by a shared_ptr.
 */
#include "online/social/facebook.h"
#include "online/social/graph.h"
#include "platform/addresses.h"

namespace ks {
namespace {

/// We ask for 64. A small file can unpack to hundreds of megabytes, and there is one for every friend.
constexpr int MAX_PICTURE_SIDE = 512;

std::unique_ptr<engine::Texture> DecodePicture(const std::string& bytes) {
    // The size is read before anything is unpacked, and the limit is inclusive: 512 by 512 is
    // decoded, 513 by 1 gives null.
    const auto size = engine::Image::Measure(bytes);
    const bool fits = size && size->width <= MAX_PICTURE_SIDE && size->height <= MAX_PICTURE_SIDE;
    return fits ? engine::Texture::FromBytes(bytes) : nullptr;
}

}  // namespace

void Facebook::Player::RequestPicture() {
    if (std::exchange(m_pictureRequested, true)) return;
    DoRequest(platform::PercentEncode(m_id) + "/picture?width=64&height=64&redirect=false", Permissions::Opponent,
              [self = shared_from_this()](const std::string& text, bool error) {
                  // GetJSONData already returns the content of "data", so "url" is read directly;
                  // in TakeNameAndPicture "data" lies inside "picture".
                  const auto picture = error ? std::nullopt : graph::GetJSONData(text);
                  self->DownloadPicture(picture ? picture->GetString("url") : std::nullopt);
              });
}

void Facebook::Player::RequestNameAndPicture() {
    // Makes a later RequestPicture do nothing. The flag is not tested here, so each call of this
    // method sends a request.
    m_pictureRequested = true;
    DoRequest(
        platform::PercentEncode(m_id) + "?fields=first_name,last_name,picture.width(64).height(64).redirect(false)",
        Permissions::Opponent, [self = shared_from_this()](const std::string& text, bool error) {
            const auto record = error ? std::nullopt : graph::GetJSONData(text);
            record ? self->TakeNameAndPicture(*record) : self->DownloadPicture(std::nullopt);
        });
}

void Facebook::Player::TakeNameAndPicture(const JsonData& record) {
    const auto first = record.GetString("first_name");
    const auto last = record.GetString("last_name");
    // Both parts or neither: if one is missing, the earlier name stays.
    if (first && last) m_playerName = {*first, *last};

    const auto picture = record.GetObject("picture");
    const auto data = picture ? picture->GetObject("data") : std::nullopt;
    DownloadPicture(data ? data->GetString("url") : std::nullopt);
}

void Facebook::Player::DownloadPicture(const std::optional<std::string>& url) {
    if (!url) {
        m_gotPicture = true;
        return;
    }
    graph::Download(*url, [self = shared_from_this()](const std::string& text, bool error) {
        self->m_gotPicture = true;
        if (!error) self->m_picture = DecodePicture(text);
        if (!self->m_picture) Error("unable to get picture. error=" + (error ? text : "not a usable picture"));
    });
}

}  // namespace ks
