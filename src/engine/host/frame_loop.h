#pragma once

namespace engine {

/// The order of things in a frame, the same on every host. Hosts let real time pass and feed the input first.
class FrameLoop {
public:
    /// `draw` needs a drawing context.
    static void RunFrame(bool draw);

    /// Tells the game that it goes to the background or comes back; hosts run no frames in between.
    static void SetPaused(bool paused);
    static bool paused();

    /// A pause, which is when the game saves, and then the quit notice.
    static void Quit();
};

}  // namespace engine
