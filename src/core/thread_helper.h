#pragma once

#include <functional>

namespace bmor::utils {

/// Hands work from any thread to the game's thread, which runs it at the start of the next frame.
class ThreadHelper {
public:
    using Action = std::function<void()>;

    static void RunOnGameThread(Action action);
    /// Runs the action at once on the calling thread, which on this platform is the one that draws the interface.
    static void RunOnUIThread(const Action& action);

    /// Runs what was posted so far, in order and outside the lock. What those actions post waits for the next call.
    static void Run();
};

}  // namespace bmor::utils
