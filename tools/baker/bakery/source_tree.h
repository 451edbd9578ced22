#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace baker {

/// Knows which of the baker's own source folders include which, so that a recipe is baked again only when code
/// that it can reach has changed.
class SourceTree {
public:
    explicit SourceTree(const std::string& root);

    /// A hash of the folders of these files and of every folder those include, directly or not.
    std::string digestFrom(const std::vector<std::string>& sourceFiles) const;

private:
    struct Folder {
        std::string digest;
        std::set<std::string> includes;
    };

    std::string folderOf(const std::string& sourceFile) const;
    void reach(const std::string& folder, std::set<std::string>& reached) const;

    std::set<std::string> m_files;
    std::map<std::string, Folder> m_folders;
};

}  // namespace baker
