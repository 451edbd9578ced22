/*
 * Derives the writable folders from the device's data folder and writes whole files through the C
 * library, opening, writing and closing within one call.
 */
#include "core/data/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/ksi_app.h"
#include "engine/base/files.h"
#include "engine/host/device.h"

namespace ks {

namespace {

bool WriteAndClose(std::FILE* file, ByteView bytes) {
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // `fclose` stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;  // a full disk may show only when the buffer is flushed
}

}  // namespace

std::string FileUtils::documentFolder() { return engine::Device::info().dataFolder; }

std::string FileUtils::tempFolder() {
    // Without a data folder the path would turn into "/cache" at the root of the file system.
    if (documentFolder().empty()) return {};
    std::string folder = documentFolder() + "/cache";
    engine::MakeFolder(folder);
    return folder;
}

bool FileUtils::SaveFile(const std::string& fileName, ByteView bytes) {
    if (fileName.empty()) return false;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (file && WriteAndClose(file, bytes)) return true;
    ksi::App::Error(std::string("unable to create file. error:") + std::strerror(errno));
    return false;
}

}  // namespace ks
