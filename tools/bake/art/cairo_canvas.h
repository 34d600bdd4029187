#pragma once

#include "bake/art/bitmap.h"

#include <cairo.h>

namespace brackwold {

/// Lets cairo draw on a bitmap, or read from it. The bitmap must outlive the canvas.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap)
        : _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.Width, bitmap.Height,
                                                       bitmap.Width * static_cast<int>(sizeof(std::uint32_t)))),
          _context(cairo_create(_surface)) {}
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() {
        cairo_destroy(_context);
        cairo_surface_destroy(_surface);
    }

    cairo_t* Context() const { return _context; }
    cairo_surface_t* Surface() const { return _surface; }

private:
    cairo_surface_t* _surface;
    cairo_t* _context;
};

} // namespace brackwold
