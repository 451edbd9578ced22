#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed with all in it when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return m_path; }

    /// Writes a file below the folder, making its parents, and answers its full path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace test
