/*
 * Copies a picture and its text into the pictures folder under an unused number, then asks the
 * device to open the copy. Failing to write the text or to open the picture does not change the
 * answer.
 */
#include "platform/share_sheet.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/host/device.h"
#include "platform/addresses.h"

namespace platform {
namespace {

using engine::Device;

// Takes the first number whose .png is absent, so a deleted picture's number is used again.
std::string UnusedStem(const std::string& folder) {
    for (int number = 1;; ++number) {
        std::string stem = fmt::format("{}/shared-{:03}", folder, number);
        if (!engine::FileExists(stem + ".png")) return stem;
    }
}

std::string FileAddressOf(const std::string& file) {
    std::error_code ignored;
    std::string address = "file://";
    for (const std::filesystem::path& part : std::filesystem::absolute(file, ignored).relative_path()) {
        address += '/' + PercentEncode(part.string());
    }
    return address;
}

class DesktopShareSheet final : public ShareSheet {
public:
    bool Share(const std::string& pngFile, const std::string& text) override {
        const std::string& folder = Device::info().picturesFolder;
        const std::optional<std::string> picture = engine::ReadFile(pngFile);
        if (!picture || folder.empty() || !engine::MakeFolder(folder)) return false;

        const std::string stem = UnusedStem(folder);
        if (!engine::ReplaceFile(stem + ".png", *picture)) return false;
        engine::WriteFile(stem + ".txt", text + '\n');
        Device::OpenUrl(FileAddressOf(stem + ".png"));
        return true;
    }
};

}  // namespace

ShareSheet& shareSheet() {
    static DesktopShareSheet service;
    return service;
}

}  // namespace platform
