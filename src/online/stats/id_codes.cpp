/*
 * Turns language and platform names into small fixed integers by searching two constant tables
 * through one shared lookup.
 */
#include "online/stats/id_codes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace ks::stat {
namespace {

using Code = std::pair<std::string_view, int>;

// New languages take the next free number at the end.
constexpr std::array LANGUAGES{
    Code{"en", 1},  Code{"de", 2},  Code{"fr", 3},  Code{"es", 4},  Code{"it", 5},  Code{"pt", 6},  Code{"ru", 7},
    Code{"uk", 8},  Code{"pl", 9},  Code{"cs", 10}, Code{"sk", 11}, Code{"hu", 12}, Code{"ro", 13}, Code{"bg", 14},
    Code{"el", 15}, Code{"tr", 16}, Code{"nl", 17}, Code{"da", 18}, Code{"sv", 19}, Code{"nb", 20}, Code{"fi", 21},
    Code{"et", 22}, Code{"lv", 23}, Code{"lt", 24}, Code{"sl", 25}, Code{"hr", 26}, Code{"sr", 27}, Code{"be", 28},
    Code{"ca", 29}, Code{"eu", 30}, Code{"is", 31}, Code{"he", 32}, Code{"ar", 33}, Code{"fa", 34}, Code{"hi", 35},
    Code{"th", 36}, Code{"vi", 37}, Code{"id", 38}, Code{"ms", 39}, Code{"zh", 40}, Code{"ja", 41}, Code{"ko", 42},
    Code{"af", 43}, Code{"nn", 44}, Code{"no", 45},
};

constexpr std::array PLATFORMS{Code{"android", 1}, Code{"ios", 2}};

template <std::size_t N>
int Find(const std::array<Code, N>& table, std::string_view name) {
    // The whole name must match an entry, so "en-us" finds nothing; 0 marks a miss, which is why
    // no entry may carry the number 0.
    const auto entry = std::ranges::find(table, name, &Code::first);
    return entry == table.end() ? 0 : entry->second;
}

}  // namespace

int LanguageCode(std::string_view isoLanguage) {
    std::string lower(isoLanguage);
    // The table holds lower-case names, so "PT" becomes "pt" and gives 6; taking the letter as
    // unsigned char keeps non-ASCII bytes within the range std::tolower accepts.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Find(LANGUAGES, lower);
}

// Unlike languages, platforms match by exact case: "ios" gives 2, "iOS" gives 0.
int PlatformCode(std::string_view platformName) { return Find(PLATFORMS, platformName); }

}  // namespace ks::stat
