/*
 * Reads, writes, lists and hashes files, with results that depend on content and names alone, so
 * that hashes can be compared between bakes.
 */
#include "bakery/files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bakery/oven.h"

namespace baker {

namespace fs = std::filesystem;

// An empty file gives an empty string; one that cannot be opened gives nothing.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so a full disk is noticed by the check below.
    file.close();
    if (!file) Fail("cannot write {}", path);
}

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directories are walked in no fixed order, which would change the digest of a listing.
    std::ranges::sort(files);
    return files;
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    // Two digits for each byte: 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace baker
