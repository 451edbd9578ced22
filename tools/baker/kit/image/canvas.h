#pragma once

#include <cairo.h>

#include <memory>

#include "kit/image/image.h"

namespace baker {

/// A transparent surface for cairo to draw on. Private to this folder.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return m_context.get(); }
    Image image() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

}  // namespace baker
