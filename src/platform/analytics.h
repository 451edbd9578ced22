#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct EventParameter;

/// In the order they were added.
using EventParameters = std::vector<EventParameter>;

struct EventParameter {
    std::string name;
    std::variant<std::string, int, float, EventParameters> value;
};

/// Takes the game's business events.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The desktop's keeps them in the event journal.
Analytics& analytics();

/// Appends one JSON line to events.jsonl in the data folder. The file is bounded, and nothing leaves the machine.
void WriteToEventJournal(const std::string& service, const std::string& name, std::optional<float> value,
                         const EventParameters& parameters);

}  // namespace platform
