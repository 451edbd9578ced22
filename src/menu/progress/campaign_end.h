#pragma once

/// Tells when a win completes the campaign, so that the complete screen follows that win's results once. The campaign
/// is every level that the locations open; its last level is whichever of them the player wins last, since the
/// branches of a location may be won in any order.
class CampaignEnd {
public:
    /// Every level of the campaign has been won.
    static bool Won();
    /// As a run starts from the map, before it can change anything.
    static void NoteRunStart() { s_wonBeforeRun = Won(); }
    /// True once, after the run that won the campaign's last level. Replays of a won campaign never answer true.
    static bool TakeJustWon();

private:
    // A run that did not start from the map cannot be the one; nor can the first run after a start of the game.
    static inline bool s_wonBeforeRun = true;
};
