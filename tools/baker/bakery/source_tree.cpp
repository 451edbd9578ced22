/*
 * Hashes the source tree folder by folder and follows quoted includes from one folder to the next.
 * The constructor reads everything once; `digestFrom` then finds the folder of each source file,
 * gathers all folders reachable from it and hashes their digests together.
 */
#include "bakery/source_tree.h"

#include "bakery/files.h"
#include "bakery/oven.h"

namespace baker {
namespace {

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::set<std::string> IncludedFolders(const std::string& source) {
    constexpr std::string_view DIRECTIVE = "#include \"";
    std::set<std::string> folders;
    for (size_t at = source.find(DIRECTIVE); at != std::string::npos; at = source.find(DIRECTIVE, at)) {
        at += DIRECTIVE.size();
        // `bakery/oven.h` gives `bakery`; a name without a slash gives the empty string, which
        // stands for the root folder.
        folders.insert(Parent(source.substr(at, source.find('"', at) - at)));
    }
    return folders;
}

}  // namespace

SourceTree::SourceTree(const std::string& root) {
    for (const std::string& file : FilesBelow(root)) {
        if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
        const std::string source = ReadFile(root + "/" + file).value_or("");
        Folder& folder = m_folders[Parent(file)];
        // Chained file by file in sorted order, so an edited, added, renamed or removed file
        // alters the folder's digest.
        folder.digest = Digest(folder.digest + file + source);
        folder.includes.merge(IncludedFolders(source));
        m_files.insert(file);
    }
}

std::string SourceTree::digestFrom(const std::vector<std::string>& sourceFiles) const {
    std::set<std::string> reached;
    for (const std::string& file : sourceFiles) reach(folderOf(file), reached);
    std::string digests;
    for (const std::string& folder : reached) digests += m_folders.at(folder).digest;
    return Digest(digests);
}

// The compiler may have seen the file by any path, so look for the longest tail of it that lies in the tree.
std::string SourceTree::folderOf(const std::string& sourceFile) const {
    // From `/w/tools/baker/bakery/oven.cpp`, parts fall off the front until `bakery/oven.cpp` is
    // found.
    for (std::string tail = sourceFile;; tail.erase(0, tail.find('/') + 1)) {
        if (m_files.contains(tail)) return Parent(tail);
        if (tail.find('/') == std::string::npos) Fail("{} is not among the baker's sources", sourceFile);
    }
}

void SourceTree::reach(const std::string& folder, std::set<std::string>& reached) const {
    // Folders outside the tree are skipped. One that was reached already ends the recursion, since
    // folders can include themselves and each other.
    if (!m_folders.contains(folder) || !reached.insert(folder).second) return;
    for (const std::string& included : m_folders.at(folder).includes) reach(included, reached);
}

}  // namespace baker
