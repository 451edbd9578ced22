#pragma once

#include <string>

namespace platform {

/// The system's way of passing a picture on.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// False if the system could not take the picture.
    virtual bool Share(const std::string& pngFile, const std::string& text) = 0;
};

/// The desktop's keeps the picture and its text in the player's pictures folder, and opens it if there is a viewer.
ShareSheet& shareSheet();

}  // namespace platform
