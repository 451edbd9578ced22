/*
 * Starts the game from the command line: the arguments fill the host's options, the configuration
 * is loaded, the window host is opened, the game is launched and the host runs until it returns. A
 * failure at one of these steps ends the process with a failing exit code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/game.h"
#include "engine/base/files.h"
#include "engine/host/desktop_host.h"
#include "platform/config.h"

namespace {

constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 8192;

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. A value of /data gives /data/kestrow, and without HOME
    // the path starts at the working directory.
    if (dataHome && *dataHome) return std::string(dataHome) + "/kestrow";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/kestrow";
}

engine::Vec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char extra = 0;
    // The last field catches trailing text: 1280x720p fills three fields instead of two and is
    // refused. Five characters a side keep the numbers within an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
    if (!wellFormed || std::min(width, height) < MIN_SIDE || std::max(width, height) > MAX_SIDE) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, each side from 240 to 8192");
    }
    return {width, height};
}

/// A named file must be there; the data folder's own is optional.
bool LoadConfig(const std::string& namedFile, const std::string& dataFolder) {
    if (!namedFile.empty()) return platform::Config::Load(namedFile);
    const std::string file = dataFolder + "/config.json";
    // A missing file is fine, but one that is there and fails to load stops the start.
    return !engine::FileExists(file) || platform::Config::Load(file);
}

int Run(int argc, char** argv) {
    engine::DesktopHost::Options options{
        .title = "Kestrow", .version = KESTROW_VERSION, .dataFolder = DefaultDataFolder(), .icon = "window/icon"};
    std::string configFile;

    CLI::App arguments("Kestrow: run, shoot, survive.", "kestrow");
    arguments.set_version_flag("--version", "Kestrow " KESTROW_VERSION);
    // The callback and the options below write into options and configFile by reference while
    // parsing, so both have to outlive the parser's work.
    arguments
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The picture's size (1280x720)")
        ->type_name("WxH");
    arguments.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    arguments.add_option("--data-dir", options.dataFolder, "Where progress is kept ($XDG_DATA_HOME/kestrow)")
        ->type_name("DIR");
    arguments.add_option("--config", configFile, "Addresses and service switches (config.json in the data folder)")
        ->type_name("FILE");
    // Returns from Run by itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(arguments, argc, argv);

    // Has to follow the parsing, since --data-dir may have moved the folder that is searched for
    // config.json.
    if (!LoadConfig(configFile, options.dataFolder)) return EXIT_FAILURE;
    const std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Open(options);
    if (!host || !ks::LaunchGame()) return EXIT_FAILURE;
    host->Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever escapes, a player sees why the game stopped rather than a bare abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrow: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "kestrow: stopped by an unknown error\n");
    }
    return EXIT_FAILURE;
}
