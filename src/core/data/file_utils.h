#pragma once

#include <string>

#include "core/data/bytes.h"

namespace ks {

/// The folders that the game may write to, and the writing of a whole file.
class FileUtils {
public:
    static std::string documentFolder();
    /// For files that may vanish, such as a shared picture. It is private to the player and made on demand.
    static std::string tempFolder();

    /// Creates or replaces the file. False for an empty name, and with the reason logged when writing fails.
    static bool SaveFile(const std::string& fileName, ByteView bytes);
};

}  // namespace ks
