#pragma once

#include <string_view>

#include "core/ks_app.h"
#include "core/log.h"

namespace ksi {

/// What all game code asks for the profile, the tuning resource, the clocks and the log.
class App : public KS_APP {
public:
    static void Log(std::string_view message) { KS_LOG::Log(message); }
    static void Warning(std::string_view warning) { KS_LOG::Warning(warning); }
    static void Error(std::string_view error) { KS_LOG::Error(error); }
};

}  // namespace ksi
