/*
 * Turns game events into JSON lines and appends them to a journal in the data folder. CustomEvent
 * passes its events to WriteToEventJournal, which opens the file anew for each line and does
 * nothing without a data folder.
 */
#include "platform/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/device.h"
#include "engine/host/time.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uintmax_t MAX_JOURNAL_BYTES = std::uintmax_t{512} * 1024;  // a full journal becomes the one older file

Json ToJson(const auto& value) { return value; }

Json ToJson(const EventParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters)
        object[name] = std::visit([](const auto& it) { return ToJson(it); }, value);
    return object;
}

class DesktopAnalytics final : public Analytics {
public:
    void CustomEvent(const std::string& name, const EventParameters& parameters) override {
        WriteToEventJournal("analytics", name, std::nullopt, parameters);
    }
};

}  // namespace

Analytics& analytics() {
    static DesktopAnalytics service;
    return service;
}

void WriteToEventJournal(const std::string& service, const std::string& name, std::optional<float> value,
                         const EventParameters& parameters) {
    const std::filesystem::path folder = engine::Device::info().dataFolder;
    if (folder.empty()) return;

    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Time::utcNow());
    Json line{{"time", now.time_since_epoch().count()}, {"service", service}, {"event", name}};
    if (value) line["value"] = *value;
    if (!parameters.empty()) line["parameters"] = ToJson(parameters);

    // A journal that can't be written is no reason to trouble the player.
    std::error_code error;
    const std::filesystem::path file = folder / "events.jsonl";
    // The size must be read before the error is tested: for a missing file it is the largest
    // number, which alone would pass the limit. The check precedes the append, so a journal can
    // exceed the limit by its last line.
    if (std::filesystem::file_size(file, error) >= MAX_JOURNAL_BYTES && !error) {
        std::filesystem::rename(file, folder / "events.older.jsonl", error);
    }
    // Invalid UTF-8 is replaced, since dump would otherwise throw.
    std::ofstream(file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace platform
