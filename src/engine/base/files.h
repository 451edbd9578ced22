#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing if it is absent or can't be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes, syncs and closes the file; false, with the reason logged, if any of that failed.
bool WriteFile(const std::string& path, std::string_view bytes);

/// Writes through a temporary file, so that a failure or a kill leaves the old file whole.
bool ReplaceFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

/// Makes the folder and its parents; true if it is there afterwards.
bool MakeFolder(const std::string& path);

}  // namespace engine
