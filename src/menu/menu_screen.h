#pragma once

/// The screens of the menu. Apart from `KS_Menu`, so that asking for a screen does not need the driver's header.
enum class MenuScreen {
    None,
    Main,
    Map,
    Progress,
    Rank,
    Shop,
    Options,
    Results,
    ResultsSurvival,
    MissionComplete,
    Complete,
    LevelSurvival,
    LevelTournament,
    Credits,
    Statistics,
    DailyBonus,
    PicturePost,
    Reward,
    SpecialOffer,
    Social,
};
