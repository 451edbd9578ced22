/*
 * Passes file access on to the disk while noting the digest of each input and the path of each
 * output, which `IsFresh` later compares with what is there.
 */
#include "bakery/oven.h"

#include <fmt/format.h>

#include "bakery/files.h"

namespace baker {

std::string Oven::read(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(m_kitchen.content + "/" + path);
    if (!bytes) Fail("cannot read content/{}", path);
    m_inputs[path] = Digest(*bytes);
    return *bytes;
}

std::vector<std::string> Oven::list(const std::string& folder) {
    // Covers names only: a file changed in place makes the recipe stale only if it was also
    // `read`.
    m_inputs[folder + "/"] = digestOf(folder + "/");
    std::vector<std::string> files = FilesBelow(m_kitchen.content + "/" + folder);
    for (std::string& file : files) file = folder + "/" + file;
    return files;
}

void Oven::write(const std::string& path, std::string_view bytes) {
    m_outputs.insert(path);
    WriteFile(m_kitchen.baked + "/" + path, bytes);
}

std::string Oven::digestOf(const std::string& input) const {
    const std::string path = m_kitchen.content + "/" + input;
    if (input.ends_with('/')) return Digest(fmt::format("{}", fmt::join(FilesBelow(path), "\n")));
    const std::optional<std::string> bytes = ReadFile(path);
    // The empty string differs from every hash, so deleting an input makes the recipe stale.
    return bytes ? Digest(*bytes) : "";
}

}  // namespace baker
