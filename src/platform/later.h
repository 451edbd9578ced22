#pragma once

#include <functional>

namespace platform {

/// Runs `answer` once, on the main thread, in a later frame. Every service answers this way, as real ones do:
/// callers set their state after the call and would be confused by an answer inside it.
void Later(std::function<void()> answer);

}  // namespace platform
