#pragma once

namespace test {

/// Brings up the real services (store, clock, tuning, sound, fonts, profile, statistics) in the empty scene of a
/// `GameHarness`, in place of `Launch`. Its frames then drive the clocks, the back key and sound, and a pause saves.
/// There is no logo and `App` stays in its first state, so scene requests do nothing.
void StartServices();

}  // namespace test
