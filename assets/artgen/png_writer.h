#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Writes an ARGB32 image surface as a compact PNG: an opaque picture is stored without alpha, a
// grey one as grey, one of at most 256 colours as a palette, every row with the filter that
// packs it best, at the strongest compression. Returns false when the file could not be written.
bool WriteCompactPng(cairo_surface_t* surface, const std::string& file);

// Writes an opaque ARGB32 image surface as a JPEG of the given quality (1..100), as grey when
// every pixel is grey. For large soft pictures, where a PNG cannot be small. Returns false
// when the file could not be written.
bool WriteJpeg(cairo_surface_t* surface, const std::string& file, int quality);

}  // namespace art
