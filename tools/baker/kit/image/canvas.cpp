/*
 * Wraps a cairo surface and turns what was drawn on it into an `Image` with straight alpha.
 */
#include "kit/image/canvas.h"

#include <cstring>

namespace baker {

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      m_context(cairo_create(m_surface.get()), cairo_destroy) {
    // A context made for a failed surface carries its error, so one status check covers both.
    if (width < 1 || height < 1 || cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
        Fail("cannot draw a picture of {} by {}", width, height);
    }
}

Image Canvas::image() const {
    cairo_surface_t* surface = m_surface.get();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            uint32_t premultiplied;
            std::memcpy(&premultiplied, data + std::ptrdiff_t{y} * stride + std::ptrdiff_t{x} * 4, 4);
            const float alpha = float(premultiplied >> 24) / 255;
            // Cairo stores colour multiplied by alpha: 0x80400000 has alpha 128 / 255 = 0.502 and
            // red 64 / 255 = 0.251, which is divided back to 0.5. Pixels with alpha 0 are skipped,
            // as there is nothing to divide by.
            if (alpha > 0) image.set(x, y, (Color(premultiplied) * (1 / alpha)).withAlpha(alpha));
        }
    }
    return image;
}

}  // namespace baker
