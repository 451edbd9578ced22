/*
 * Reads the folders and the job count from the command line, bakes the whole cookbook and turns
 * the report into an exit code. One failed recipe is enough for a 1, even when others were baked.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bakery/bakery.h"
#include "recipes/all_recipes.h"

namespace {

int Run(int argc, char** argv) {
    baker::Kitchen kitchen;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the minimum of 1. This
    // is the default if neither option nor environment variable sets it.
    int jobs = int(std::max(1u, std::thread::hardware_concurrency()));

    CLI::App app("Bakes Kestrow's models, atlases, fonts and sounds. Only what has changed is baked again.");
    app.add_option("--sources", kitchen.sources, "The baker's own source folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--content", kitchen.content, "The authored content")->required();
    app.add_option("--out", kitchen.baked, "Where the baked files go")->required();
    app.add_option("--jobs", jobs, "How many recipes bake at once")
        ->envname("KESTROW_BAKE_JOBS")
        ->check(CLI::PositiveNumber);
    // The macro returns from `Run` on a bad option or `--help`, so the kitchen's folders are only
    // filled in below it.
    CLI11_PARSE(app, argc, argv);

    const baker::BakeReport report = baker::Bake(baker::AllRecipes(kitchen.content), kitchen, jobs);
    for (const auto& [recipe, seconds] : report.baked) fmt::print("baked {} in {:.1f} s\n", recipe, seconds);
    for (const auto& [recipe, error] : report.failed) fmt::print(stderr, "error: {}: {}\n", recipe, error);
    return report.failed.empty() ? 0 : 1;
}

}  // namespace

// Setting up the options can throw as well as baking, so the whole run is inside the catch.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
