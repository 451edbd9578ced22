/*
 * Reads and writes whole files through POSIX descriptors, and checks or makes paths. A failed read
 * just gives nothing, while a failed write logs its reason through ReportWriteFailure. ReplaceFile
 * builds on WriteFile: the new bytes are synced under a temporary name before a rename puts them
 * in place.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"

namespace engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // EINTR means a signal came before any byte went out, so the loop tries again. After a
        // short write it goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReportWriteFailure(const std::string& path, int error) {
    LogError(fmt::format("unable to write {}: {}", path, std::strerror(error)));
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;

    std::string bytes;
    std::array<char, 1 << 16> block;
    ssize_t count = 0;
    while ((count = read(file, block.data(), block.size())) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    close(file);
    // Only a last count of 0, the end of the file, is a success; an error midway drops what was
    // read.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return ReportWriteFailure(path, errno);

    // errno is saved here because close may overwrite it; an error from close counts only if
    // nothing failed earlier.
    int error = WriteAll(file, bytes) && fsync(file) == 0 ? 0 : errno;
    if (close(file) != 0 && error == 0) error = errno;
    return error == 0 || ReportWriteFailure(path, error);
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    // The same folder keeps both names on one file system, which rename needs.
    const std::string temporary = path + ".tmp";
    if (!WriteFile(temporary, bytes)) {
        unlink(temporary.c_str());
        return false;
    }
    return rename(temporary.c_str(), path.c_str()) == 0 || ReportWriteFailure(path, errno);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool MakeFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // a check afterwards.
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace engine
