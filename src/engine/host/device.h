#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A size and refresh rate at which a display can show a full-screen window.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // in hertz; 0 when the display does not say
    bool operator==(const DisplayMode&) const = default;
};

/// What a host says of the machine. The defaults serve tests that need no host.
struct DeviceInfo {
    /// The picture's size in pixels, fixed for the whole run.
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Stable across launches with the same data folder.
    std::string id = "test-device";
    std::string name = "test";
    std::string model = "Headless";
    std::string appVersion = "1.4.0";
    /// The system's language as a lower-case ISO 639 code, such as "en"; empty when the system names none.
    std::string language = "en";
    /// Where the game may write; empty means nowhere.
    std::string dataFolder;
    /// Where pictures that the player wants to keep go; it need not exist yet.
    std::string picturesFolder;
    /// What the game's random generator starts from.
    std::uint64_t seed = 1;
    std::function<bool(const std::string& url)> openUrl;
    /// Keeps the display from blanking while the game runs, or lets it blank again.
    std::function<void(bool on)> keepScreenOn;
    /// The modes of the display that shows the game, smallest first; none on a host without a display.
    std::function<std::vector<DisplayMode>()> displayModes;
    /// Shows the game full screen in one of those modes. False if the display refused.
    std::function<bool(const DisplayMode& mode)> switchToFullscreen;
    /// The phone apps that links could open; a desktop has none.
    std::vector<std::string> installedPackages;
};

/// The machine as the game sees it: always a phone.
class Device {
public:
    static constexpr bool IS_MOBILE = true;
    static constexpr const char* PLATFORM_NAME = "android";

    static const DeviceInfo& info();
    static int screenWidth() { return info().screenWidth; }
    static int screenHeight() { return info().screenHeight; }

    /// Hands an http, https, mailto or file address to the system, without a shell. False if nothing took it.
    static bool OpenUrl(const std::string& url);

    /// Whether the display may blank or sleep while the game runs. The choice is kept on a host that cannot act on it.
    static void KeepScreenOn(bool on);
    static bool screenKeptOn();

    static std::vector<DisplayMode> displayModes();
    /// False on a host without a display, or when the display refused the mode.
    static bool SwitchToFullscreen(const DisplayMode& mode);

    /// Ends the program after this frame, with a pause first.
    static void Quit();
    static bool quitRequested();

    /// For hosts.
    static void Describe(DeviceInfo info);
};

}  // namespace engine
