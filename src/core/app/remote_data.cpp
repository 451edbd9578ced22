/*
 * Downloads one JSON file and spreads its contents over the adverts, the sales, the account and
 * two badges. `Poll` runs every frame and applies the file in two steps: the advert parameters as
 * soon as it arrives, the rest once the account exists. The badges compare the published counts
 * with the read counts in the account's settings, which are changed by copying, editing and
 * writing back.
 */
#include "core/app/remote_data.h"

#include <algorithm>

#include "account/account.h"
#include "account/shop/sale_manager.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/json/json_data.h"
#include "core/platform.h"
#include "engine/math/scalar.h"
#include "engine/net/web_request.h"
#include "online/ads/ad_manager.h"
#include "platform/config.h"

namespace ks {

namespace {

constexpr std::size_t MAX_FILE_SIZE = 256 << 10;  // a real one is a few kilobytes

// Works on a copy and hands the whole back through the setter. It does not save: `ResetUnreadNews`
// and `ResetUnreadFacebook` do that themselves, `ReadNews` leaves it.
void ChangeSettings(const auto& change) {
    Account::Settings settings = App::account().settings();
    change(settings);
    App::account().setSettings(std::move(settings));
}

void ReadDiscount(const JsonData& entry) {
    const std::optional<std::string> id = entry.GetString("id");
    const std::optional<int> discount = entry.GetInt("discount");
    const std::optional<int> price = entry.GetInt("price");
    // An offer is taken whole or not at all; only the flag for the main menu may be absent, and
    // then counts as false.
    if (!id || !discount || !price) return;
    SaleManager::SetItemPrice(*id, *discount, *price, entry.GetBool("showInMM").value_or(false));
}

void ReadDiscounts(const JsonData& entries) {
    for (const JsonValue& entry : entries.GetArrayEmumerator()) {
        if (entry.isObject()) ReadDiscount(*entry.GetData());
    }
}

// Descends from the product to the entry for the current platform and there uses only the member
// "prefer". If either level is absent, the preference stays as it was.
void ReadSubscriptions(const JsonData& subscriptions) {
    const std::optional<JsonData> product = subscriptions.GetObject(Constants::vipSubscriptionID);
    const std::optional<JsonData> offer = product ? product->GetObject(Platform::name()) : std::nullopt;
    if (!offer) return;
    for (const JsonValue& member : offer->GetObjectEmumerator()) {
        const std::optional<float> number = member.GetPairValue_Float();  // written as 1 or as 0.5
        if (number && member.GetPairKey() == "prefer") App::account().SetPreferSubscriptionMode(*number);
    }
}

}  // namespace

RemoteData::RemoteData() = default;

RemoteData::~RemoteData() = default;

void RemoteData::StartDownload() {
    const std::string& host = platform::Config::current().webHost;
    // Without a host no request is made, and `Poll` then returns at once in every frame.
    if (!host.empty()) m_newsReader = engine::WebRequest::Get(host + "/ks_data.json", {.maxBodySize = MAX_FILE_SIZE});
}

// The request is kept after it has finished until the account exists, so this code can pass here
// many times with the same body. Releasing the reader is what ends the polling.
void RemoteData::Poll() {
    if (!m_newsReader || !m_newsReader->isDone()) return;
    // Any status means that a server replied, even if the request is then dropped for its error.
    if (m_newsReader->status() != 0) App::OnServiceAnswered();
    // A failed download is not tried again; badges and prices stay as they are.
    if (!m_newsReader->error().empty()) return m_newsReader.reset();

    // Does not wait for the account. The flag keeps the frames spent waiting from setting the same
    // parameters again.
    if (!m_adsParamsSet) bmor::ads::AdManager::SetAdsParams(m_newsReader->body());
    m_adsParamsSet = true;
    if (!App::hasAccount()) return;
    ParseKSData(m_newsReader->body());
    m_newsReader.reset();
}

// Each section is read on its own, so one that is absent or of the wrong type does not stop the
// others.
void RemoteData::ParseKSData(std::string_view text) {
    const std::optional<JsonData> file = JsonData::ParseJson(text);
    if (!file) return;
    if (const auto news = file->GetObject("news")) ReadNews(*news);
    if (const auto version = file->GetInt("iapsVersion")) SaleManager::SetIapsVersion(*version);
    if (const auto discounts = file->GetArray("iaps")) ReadDiscounts(*discounts);
    if (const auto subscriptions = file->GetObject("subscriptions")) ReadSubscriptions(*subscriptions);
}

void RemoteData::ReadNews(const JsonData& news) {
    ChangeSettings([&](Account::Settings& settings) {
        m_news.OnPublished(news.GetInt("news"), settings.readNewsCount);
        m_facebook.OnPublished(news.GetInt("facebook"), settings.readFacebookCount);
    });
}

void RemoteData::ResetUnreadNews() {
    ChangeSettings([this](Account::Settings& settings) { m_news.MarkRead(settings.readNewsCount); });
    App::account().SaveSettings();
}

void RemoteData::ResetUnreadFacebook() {
    ChangeSettings([this](Account::Settings& settings) { m_facebook.MarkRead(settings.readFacebookCount); });
    App::account().SaveSettings();
}

// With 12 published and 9 read, 3 are unread. If the server then publishes 4, the read count drops
// to 4 and nothing is unread. Without a count the badge and the profile stay unchanged.
void RemoteData::Badge::OnPublished(std::optional<int> count, int& readCount) {
    if (!count) return;
    current = std::max(*count, 0);
    readCount = engine::Clamp(readCount, 0, current);  // follows a server that has started counting anew
    unread = current - readCount;
}

// With 12 published and 9 read, the read count becomes 12; with nothing published it stays 9.
void RemoteData::Badge::MarkRead(int& readCount) {
    // Without the file `current` is 0, which must not make old items unread again.
    readCount = std::max(readCount, current);
    unread = 0;
}

}  // namespace ks
