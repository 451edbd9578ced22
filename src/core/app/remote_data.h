#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace ks {

class JsonData;

/// The studio's data file, fetched once per start: news counts, discounts, the subscription preference and the advert
/// parameters. It is applied when both it and the profile are there. Whatever is missing or malformed is skipped.
class RemoteData {
public:
    RemoteData();
    ~RemoteData();

    void StartDownload();
    void Poll();
    /// Needs the profile.
    void ParseKSData(std::string_view text);

    int unreadNewsCount() const { return m_news.unread; }
    int unreadFacebookCount() const { return m_facebook.unread; }
    void ResetUnreadNews();
    void ResetUnreadFacebook();
    /// Clears both badges and leaves the profile as it is.
    void ForgetUnread() { m_news = m_facebook = {}; }

private:
    /// Counts the items of one kind against the number that the profile has read.
    struct Badge {
        int current = 0;
        int unread = 0;

        void OnPublished(std::optional<int> count, int& readCount);
        void MarkRead(int& readCount);
    };

    void ReadNews(const JsonData& news);

    std::unique_ptr<engine::WebRequest> m_newsReader;
    bool m_adsParamsSet = false;
    Badge m_news;
    Badge m_facebook;
};

}  // namespace ks
