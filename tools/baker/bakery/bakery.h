#pragma once

#include <map>
#include <string>

#include "bakery/cookbook.h"

namespace baker {

/// What a bake did, by recipe name. Recipes that were up to date are not in it.
struct BakeReport {
    std::map<std::string, double> baked;        // seconds taken
    std::map<std::string, std::string> failed;  // why
};

/// Runs the recipes whose code or inputs changed since the last bake, and removes files that no recipe makes any more.
/// Changes are told by content, never by time, so a baked folder may be copied to another checkout.
BakeReport Bake(const Cookbook& book, const Kitchen& kitchen, int jobs);

}  // namespace baker
