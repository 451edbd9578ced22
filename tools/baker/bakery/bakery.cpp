/*
 * Bakes what is out of date and leaves the rest alone. `Bake` compares the ledger of the last run
 * with hashes of the recipes' code and inputs, runs the stale recipes on several threads, merges
 * their new records with the fresh ones, deletes files that no record lists any more and writes
 * the ledger back. An empty `sources` marks a record as stale, because a digest is never empty.
 * The threads share the job list and a counter, and each job has its own `Oven`.
 */
#include "bakery/bakery.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "bakery/files.h"
#include "bakery/source_tree.h"

namespace baker {
namespace {

/// What a recipe was last baked from, and what came of it.
struct Record {
    std::string sources;  // empty after a failure
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;
    double seconds = 0;
};
// Reading throws when a field is missing, so a ledger from before a field was added counts as
// damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, sources, inputs, outputs, seconds)

using Ledger = std::map<std::string, Record>;

// `recipe` points into the cookbook, which must stay unchanged while the job lives.
// `record.seconds` starts as the time of the last bake, for the sort in `RunAll`, until `Run`
// replaces it.
struct Job {
    const Recipe* recipe;
    Record record;
    std::string error;
};

std::string LedgerPath(const Kitchen& kitchen) { return kitchen.baked + "/.ledger"; }

Ledger ReadLedger(const Kitchen& kitchen) {
    try {
        return nlohmann::json::parse(ReadFile(LedgerPath(kitchen)).value_or("{}")).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};  // a damaged ledger only costs a full bake
    }
}

void WriteLedger(const Kitchen& kitchen, const Ledger& ledger) {
    WriteFile(LedgerPath(kitchen), nlohmann::json(ledger).dump(1));
}

// The code hash is compared first, which spares hashing the inputs when it differs. Outputs are
// only checked for being there, so an edited baked file still counts as fresh.
bool IsFresh(const Record& record, const std::string& sources, const Kitchen& kitchen) {
    const Oven oven(kitchen);
    const auto unchanged = [&](const auto& input) { return oven.digestOf(input.first) == input.second; };
    const auto present = [&](const std::string& file) { return std::filesystem::exists(kitchen.baked + "/" + file); };
    return record.sources == sources && std::ranges::all_of(record.inputs, unchanged) &&
           std::ranges::all_of(record.outputs, present);
}

void Run(Job& job, const Kitchen& kitchen) {
    const auto start = std::chrono::steady_clock::now();
    Oven oven(kitchen);
    try {
        job.recipe->bake(oven);
    } catch (const std::exception& error) {
        job.error = error.what();
        job.record.sources.clear();
    }
    // Kept after a failure as well: files written before the error then count as made, and
    // `RemoveLeftovers` spares them.
    job.record.inputs = oven.inputs();
    job.record.outputs = oven.outputs();
    job.record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunAll(std::vector<Job>& jobs, const Kitchen& kitchen, int threadCount) {
    // The slowest go first, so that no long recipe is left to run alone at the end.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) { return job.record.seconds; });
    // Declared before the threads, which join when `threads` is destroyed, so the counter outlives
    // them.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&] {
            for (size_t job = next++; job < jobs.size(); job = next++) Run(jobs[job], kitchen);
        });
    }
}

/// Which recipe makes each file. A file that two of them make is a failure.
std::map<std::string, std::string> FindMakers(const Ledger& ledger, BakeReport& report) {
    std::map<std::string, std::string> makers;
    for (const auto& [name, record] : ledger) {
        for (const std::string& file : record.outputs) {
            const auto [maker, isFirst] = makers.emplace(file, name);
            // Names come in order, so if recipes a and b both write x.png, b is the one reported.
            // Fresh records are in the ledger too, so a later bake that runs neither still reports
            // it.
            if (!isFirst) report.failed[name] = fmt::format("{} also writes {}", maker->second, file);
        }
    }
    return makers;
}

// `old` still holds recipes that have left the cookbook, so their files go too.
void RemoveLeftovers(const Ledger& old, const std::map<std::string, std::string>& makers, const Kitchen& kitchen) {
    for (const auto& [name, record] : old) {
        for (const std::string& file : record.outputs) {
            if (!makers.contains(file)) std::filesystem::remove(kitchen.baked + "/" + file);
        }
    }
}

}  // namespace

BakeReport Bake(const Cookbook& book, const Kitchen& kitchen, int jobs) {
    const SourceTree tree(kitchen.sources);
    Ledger old = ReadLedger(kitchen);
    Ledger ledger;
    std::vector<Job> stale;
    for (const Recipe& recipe : book.recipes()) {
        const std::string sources = tree.digestFrom(recipe.sourceFiles);
        // A new recipe gets an empty record here, which cannot be fresh, and its time of 0 sorts
        // it behind those with a known time.
        Record& record = old[recipe.name];
        if (IsFresh(record, sources, kitchen)) {
            ledger[recipe.name] = record;
        } else {
            record.sources.clear();
            stale.push_back({&recipe, {.sources = sources, .seconds = record.seconds}});
        }
    }

    WriteLedger(kitchen, old);  // an interrupted bake must not leave half-written files that count as fresh
    RunAll(stale, kitchen, jobs);

    BakeReport report;
    for (const Job& job : stale) {
        const std::string& name = job.recipe->name;
        ledger[name] = job.record;
        if (job.record.sources.empty()) {
            report.failed[name] = job.error;
        } else {
            report.baked[name] = job.record.seconds;
        }
    }
    RemoveLeftovers(old, FindMakers(ledger, report), kitchen);
    WriteLedger(kitchen, ledger);
    return report;
}

}  // namespace baker
