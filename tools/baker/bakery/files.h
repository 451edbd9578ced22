#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

std::optional<std::string> ReadFile(const std::string& path);
/// Makes the folders on the way; fails the recipe if the file cannot be written whole.
void WriteFile(const std::string& path, std::string_view bytes);
/// The files in and below a folder, relative to it and sorted.
std::vector<std::string> FilesBelow(const std::string& folder);
/// A hash of the bytes, in hex.
std::string Digest(std::string_view bytes);

}  // namespace baker
