/*
 * Encodes cairo image surfaces as PNG, with chunks built here over zlib, or as JPEG through
 * libjpeg. Both writers first get straight pixels from Unpremultiplied, packed as red, green,
 * blue, alpha from the high byte down, and scan them to choose a compact layout. For a PNG the
 * rows then pass through Filter, Deflate and PutChunk, and the file is opened only when the whole
 * image is ready in memory. The JPEG writer opens its file first and feeds libjpeg row by row.
 */
#include "png_writer.h"

#include <jpeglib.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace art {

namespace {

using Bytes = std::vector<unsigned char>;

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void PutU32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

void PutChunk(Bytes& out, const char type[4], const Bytes& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers type and data but not the
  // length. It is an offset and not a pointer, since the inserts below may move the buffer.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Straight (not premultiplied) RGBA of every pixel, row by row.
std::vector<uint32_t> Unpremultiplied(cairo_surface_t* surface, int w, int h) {
  // Finishes pending drawing so that the pixels read directly from memory are current.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, which may be larger than w * 4. Cairo keeps each pixel as one
    // native 32-bit value, so the shifts below work in either byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // Avoids a division by zero and gives all fully transparent pixels one value, so they share
      // a single palette entry.
      if (a == 0) {
        r = g = b = 0;
      } else if (a < 255) {
        // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      px[static_cast<size_t>(y) * w + x] = (r << 24) | (g << 16) | (b << 8) | a;
    }
  }
  return px;
}

// The PNG Paeth predictor: of left, up and upper left it returns the one closest to a + b - c.
// Ties go to left, then up, and that order must stay, as decoders repeat the same choice. For 100,
// 110 and 100 the estimate is 110, so up wins.
unsigned char Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<unsigned char>(a);
  return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Filters raw rows of `rowBytes` bytes (`bpp` bytes a pixel): each row gets the filter whose
// output has the smallest sum of magnitudes, the usual heuristic; palette rows stay unfiltered.
Bytes Filter(const Bytes& raw, int rowBytes, int rows, int bpp, bool palette) {
  Bytes out;
  // One extra byte per row holds the filter type.
  out.reserve(static_cast<size_t>(rows) * (rowBytes + 1));
  Bytes zero(rowBytes, 0), best, trial(rowBytes);
  for (int y = 0; y < rows; ++y) {
    const unsigned char* cur = raw.data() + static_cast<size_t>(y) * rowBytes;
    // PNG treats the row above the first one as all zeros.
    const unsigned char* up = y > 0 ? cur - rowBytes : zero.data();
    int bestType = 0;
    long bestCost = -1;
    // Palette rows try just type 0, since neighbouring indices need not be close in value even
    // where the colours are.
    for (int type = 0; type < (palette ? 1 : 5); ++type) {
      long cost = 0;
      for (int i = 0; i < rowBytes; ++i) {
        // Looks back a whole pixel, so red is compared with red; bytes of the first pixel have
        // zero to their left.
        int left = i >= bpp ? cur[i - bpp] : 0;
        int upLeft = i >= bpp ? up[i - bpp] : 0;
        int pred = 0;
        switch (type) {
          case 1:
            pred = left;
            break;
          case 2:
            pred = up[i];
            break;
          case 3:
            pred = (left + up[i]) / 2;
            break;
          case 4:
            pred = Paeth(left, up[i], upLeft);
            break;
          default:
            break;
        }
        // The difference wraps modulo 256 and the decoder's addition wraps back. Predictions come
        // from the raw bytes, which the decoder has already restored at that point.
        trial[i] = static_cast<unsigned char>(cur[i] - pred);
        // Counts the byte as a signed distance from zero, so 250 costs 6.
        cost += trial[i] < 128 ? trial[i] : 256 - trial[i];
      }
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        bestType = type;
        best = trial;
      }
    }
    out.push_back(static_cast<unsigned char>(bestType));
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

// Compresses with two zlib strategies and keeps the shorter stream. The result is empty if neither
// succeeds, which the caller takes as failure.
Bytes Deflate(const Bytes& in) {
  Bytes best;
  for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 15, 9, strategy) != Z_OK) continue;
    // The bound is asked for after initialisation because it depends on the settings; a buffer of
    // this size lets a single deflate call finish the stream.
    Bytes out(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status == Z_STREAM_END && (best.empty() || out.size() < best.size())) best = std::move(out);
  }
  return best;
}

}  // namespace

bool WriteCompactPng(cairo_surface_t* surface, const std::string& file) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  std::vector<uint32_t> px = Unpremultiplied(surface, w, h);

  bool opaque = true, grey = true;
  std::unordered_map<uint32_t, int> index;
  std::vector<uint32_t> colours;
  for (uint32_t p : px) {
    opaque = opaque && (p & 0xff) == 255;
    grey = grey && (p >> 24) == ((p >> 16) & 0xff) && (p >> 24) == ((p >> 8) & 0xff);
    // Collects distinct colours in order of first appearance, and a colour's map value is its
    // position in the list. Collecting stops once there are 257, which is enough to rule out a
    // palette.
    if (colours.size() <= 256 && index.emplace(p, static_cast<int>(colours.size())).second)
      colours.push_back(p);
  }
  // A grey picture packs better as grey, where the filters can predict its values.
  const bool palette = !grey && colours.size() <= 256;

  // Colour type 3 (palette), 0 (grey), 4 (grey and alpha), 2 (RGB) or 6 (RGBA).
  const int colourType = palette ? 3 : (grey ? 0 : 2) + (opaque ? 0 : 4);
  // Has to agree with the colour type, from which a decoder works out the row length: grey with
  // alpha takes 2 bytes a pixel, RGBA 4.
  const int channels = palette ? 1 : (grey ? 1 : 3) + (opaque ? 0 : 1);
  Bytes raw;
  raw.reserve(px.size() * channels);
  for (uint32_t p : px) {
    if (palette) {
      raw.push_back(static_cast<unsigned char>(index[p]));
      continue;
    }
    raw.push_back(static_cast<unsigned char>(p >> 24));
    if (!grey) {
      raw.push_back(static_cast<unsigned char>(p >> 16));
      raw.push_back(static_cast<unsigned char>(p >> 8));
    }
    if (!opaque) raw.push_back(static_cast<unsigned char>(p));
  }
  Bytes idat = Deflate(Filter(raw, w * channels, h, channels, palette));
  // Returns before the file is opened, so an existing file stays untouched when compression fails.
  if (idat.empty()) return false;

  // After the signature the chunk order matters: IHDR first, PLTE before tRNS, both before IDAT,
  // and IEND last.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  PutU32(ihdr, static_cast<uint32_t>(w));
  PutU32(ihdr, static_cast<uint32_t>(h));
  // Bit depth 8; deflate, adaptive filters, no interlace.
  ihdr.insert(ihdr.end(), {8, static_cast<unsigned char>(colourType), 0, 0, 0});
  PutChunk(png, "IHDR", ihdr);
  if (palette) {
    Bytes plte, trns;
    bool anyAlpha = false;
    for (uint32_t c : colours) {
      plte.insert(plte.end(),
                  {static_cast<unsigned char>(c >> 24), static_cast<unsigned char>(c >> 16),
                   static_cast<unsigned char>(c >> 8)});
      trns.push_back(static_cast<unsigned char>(c));
      anyAlpha = anyAlpha || (c & 0xff) != 255;
    }
    PutChunk(png, "PLTE", plte);
    // Decoders take palette entries without a tRNS value as opaque, so an opaque palette can do
    // without the chunk.
    if (anyAlpha) PutChunk(png, "tRNS", trns);
  }
  PutChunk(png, "IDAT", idat);
  PutChunk(png, "IEND", {});

  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing may still flush buffered bytes and fail, so its result counts too. It stands first in
  // the condition so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

// Alpha is not written: partly transparent pixels keep their straight colour and fully transparent
// ones turn black.
bool WriteJpeg(cairo_surface_t* surface, const std::string& file, int quality) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  std::vector<uint32_t> px = Unpremultiplied(surface, w, h);
  bool grey = true;
  for (uint32_t p : px)
    grey = grey && (p >> 24) == ((p >> 16) & 0xff) && (p >> 24) == ((p >> 8) & 0xff);

  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // Needs the input colour space set above, and overwrites the other settings, so quality, coding
  // and sampling have to follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Builds Huffman tables for this very picture, which shrinks the file without changing a pixel.
  info.optimize_coding = TRUE;
  // Full-resolution colour: the edges of the drawn shapes stay clean.
  for (int c = 0; c < info.num_components; ++c)
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * info.input_components);
  // libjpeg advances next_scanline itself with each row written, and that ends the loop.
  while (info.next_scanline < info.image_height) {
    const uint32_t* src = px.data() + static_cast<size_t>(info.next_scanline) * w;
    for (int x = 0; x < w; ++x) {
      if (grey) {
        row[x] = static_cast<unsigned char>(src[x] >> 24);
      } else {
        row[3 * x] = static_cast<unsigned char>(src[x] >> 24);
        row[3 * x + 1] = static_cast<unsigned char>(src[x] >> 16);
        row[3 * x + 2] = static_cast<unsigned char>(src[x] >> 8);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Read after libjpeg has handed over its last bytes and before the stream is closed.
  bool ok = !std::ferror(f);
  return std::fclose(f) == 0 && ok;
}

}  // namespace art
