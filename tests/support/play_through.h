#pragma once

#include <functional>
#include <map>
#include <string>

#include "account/money.h"
#include "support/game_harness.h"

// The steps of a player's evenings, by touches alone: the menu's own buttons, the map and the bot in the runs.
// They read the profile to choose and to check, and never write it.
namespace test {

bool IsOnTheMap();
/// Through results, backpack, daily bonus, missions and ranks, whichever come, and stops on the map with no window.
void ContinueToTheMap(GameHarness& game);
/// From the map, or wherever its button is.
void OpenMainMenu(GameHarness& game);

/// From the first start: watches the intro to its end, takes its last button and waits for the tutorial.
void WatchIntro(GameHarness& game);
/// From the first start: launches, skips the intro, plays the tutorial and goes on to the map.
void ThroughTheIntroAndTheTutorialToTheMap(GameHarness& game);
/// Waits for the daily bonus screen of that day in a row, takes the bonus, and goes on to the map.
void TakeDailyBonus(GameHarness& game, int day);

// Runs. Each starts and ends on the map.
/// The next ordinary level that the player has not won, by its map id; empty when all are won.
std::string NextLevelToWin();
/// Plays the level, and again after a loss, until it is won.
void WinOnTheMap(GameHarness& game, const std::string& levelID);
/// The same with the desktop's keys in the runs, where they have a command.
void WinOnTheMapByKeys(GameHarness& game, const std::string& levelID);
/// Plays the level without a touch until the runner dies, pays the resurrection, and wins it from there.
void DieAndResurrect(GameHarness& game, const std::string& levelID);
/// Wins the next levels until `enough` holds, and buys the next gear of the campaign's shopping list when affordable.
void WinLevelsUntil(GameHarness& game, const std::function<bool()>& enough);
/// Wins the next levels until the player has that much money.
void EarnFor(GameHarness& game, ks::Money price);
/// Until the day's challenge is won and its reward picked from a zombie.
void PlayDailyChallenge(GameHarness& game);
/// Until the special level that the map offers is won.
void PlaySpecialLevel(GameHarness& game);
/// Plays the runs that the open tasks of the missions call for, buys the grenades and kits that they use and takes up
/// the owned gun that suits them, until the last mission is complete, that many runs are played, or nothing is left
/// today that the missions can use.
void CompleteMissions(GameHarness& game, int runs);
bool AtTheLastRank();
/// What of the profile decides how the way goes on from here, by name: the levels, the rank and the missions' tasks,
/// the money, the gear and the timed features.
std::map<std::string, std::string> Standing();
/// From a first start at the first evening, makes a profile that stands so, by code: books the levels won, walks the
/// days of the daily bonus with the clock, completes the missions before and buys the gear.
void BuildStanding(GameHarness& game, const std::map<std::string, std::string>& standing);

// The shop. Each earns the price first, goes from the map to the shop and back, and names the entry of the catalogue
// with "Catalogue/Shop/" left out.
/// Buys the weapon or the suit and equips it.
void BuyWeapon(GameHarness& game, const std::string& entry);
void BuySuit(GameHarness& game, const std::string& entry);
/// Starts an upgrade of the damage of that weapon, which is the one equipped, and pays its cash price.
void UpgradeWeapon(GameHarness& game, const std::string& entry);

// With a game server.
/// From the map or the main menu to the options, and logs in to the social network with their button.
void LogInFromTheOptions(GameHarness& game);
/// From the map or the main menu to the social screen's tournament, pays to join it and plays its run to the end.
void JoinTournament(GameHarness& game);
/// Waits for the window of a tournament's final place and takes the prize.
void TakeTournamentPrize(GameHarness& game);
/// Waits for the offer of a newer saved game from another device and loads it.
void DownloadCloudSave(GameHarness& game);

}  // namespace test
