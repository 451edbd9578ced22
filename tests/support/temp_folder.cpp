/*
 * Makes a uniquely named folder in the system's temporary directory and deletes its whole tree on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "kestrow-XXXXXX") {
    // Replaces the X's in place, so `m_path` then holds the real name.
    if (!mkdtemp(m_path.data())) engine::Fatal("unable to make a temporary folder");
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports a failed deletion here instead of throwing from a
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace test
