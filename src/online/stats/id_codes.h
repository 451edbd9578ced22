#pragma once

#include <string_view>

/// The integer codes with which statistics ids begin. A code is never renumbered or reused: the ids made with it are
/// kept by the analytics services for as long as their players play.
namespace ks::stat {

/// For an ISO 639 language code such as "en" or "pt", in either case; 0 for one outside the table, or none.
int LanguageCode(std::string_view isoLanguage);

/// For a platform name such as "android"; 0 for one outside the table.
int PlatformCode(std::string_view platformName);

}  // namespace ks::stat
