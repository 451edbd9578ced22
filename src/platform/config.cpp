#include "platform/config.h"

#include "engine/authoring/field_list.h"
#include "engine/base/log.h"

namespace platform {

Config& Config::current() {
    static Config config;
    return config;
}

bool Config::Load(const std::string& file) {
    const int errorsBefore = engine::LoggedErrorCount();
    engine::ReadAuthoredFile(file, [](const engine::AuthoredValue& value) { engine::Read(current(), value); });
    return engine::LoggedErrorCount() == errorsBefore;
}

}  // namespace platform
