/*
 * Lets the environment choose the size of the pictures and whether they are kept.
 */
#include "support/gallery.h"

#include <cstdio>
#include <cstdlib>

namespace test {
namespace {

GameHarness::Options WithGallerySize(GameHarness::Options options) {
    // The form is width, x, height, as in 800x600; without the variable, the options keep their
    // size.
    if (const char* size = std::getenv("KESTROW_GALLERY_SIZE"))
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

}  // namespace

Gallery::Gallery(Options options) : GameHarness(WithGallerySize(std::move(options))) {}

void Gallery::Picture(const std::string& name) {
    if (const char* folder = std::getenv("KESTROW_GALLERY_DIR")) {
        Screenshot(std::string(folder) + "/" + name + ".png");
    } else {
        // Without a folder the frame is still drawn, so drawing is exercised all the same.
        host().StepAndDraw();
    }
}

}  // namespace test
