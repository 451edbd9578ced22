/*
 * Percent-encodes text byte by byte, and opens links through the device layer, where the list of
 * installed packages decides between an app link and a web link.
 */
#include "core/url.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/host/device.h"

namespace bmor {

namespace {

bool IsPlain(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("-_.!*()").find(character) != std::string::npos;
}

}  // namespace

std::string Url::EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char character : url) {
        if (IsPlain(character)) {
            escaped += character;
        } else {
            // Works on single bytes, so a UTF-8 "é" becomes "%c3%a9"; the cast keeps bytes above
            // 0x7f from counting as negative.
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

void Url::Open(const std::string& url) { engine::Device::OpenUrl(url); }

void Url::OpenFacebookPage(const std::string& appUrl, const std::string& webUrl) {
    Open(CheckPackageAppIsPresent("com.facebook.katana") ? appUrl : webUrl);
}

bool Url::CheckPackageAppIsPresent(std::string_view package) {
    return std::ranges::count(engine::Device::info().installedPackages, package) > 0;
}

}  // namespace bmor
