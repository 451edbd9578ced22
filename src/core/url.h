#pragma once

#include <string>
#include <string_view>

namespace bmor {

/// Escapes texts for links and hands links to the platform.
class Url {
public:
    /// Percent-encodes all but letters, digits and "-_.!*()"; a space becomes "%20".
    static std::string EscapeURL(std::string_view url);

    static void Open(const std::string& url);
    /// Prefers the social network's own app to the browser.
    static void OpenFacebookPage(const std::string& appUrl, const std::string& webUrl);
    static bool CheckPackageAppIsPresent(std::string_view package);
};

}  // namespace bmor
