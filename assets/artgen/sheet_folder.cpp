/*
 * Collects the .png files at any depth under a folder, sorts them by path and pastes them into a
 * labelled grid. The sort gives a stable layout, as directory iteration promises no order.
 */
#include "sheet.h"

#include "canvas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace art {

bool WriteFolderSheet(const std::string& root, const std::string& folder, int cell,
                      const std::string& out) {
  if (cell < 16 || cell > 2000) {
    std::fprintf(stderr, "artgen: a sheet cell is 16 to 2000 pixels, not %d\n", cell);
    return false;
  }
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error_code a missing folder yields no entries instead of throwing, and the empty check
  // below reports it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/" + folder, ec)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "artgen: no pictures under %s/%s\n", root.c_str(), folder.c_str());
    return false;
  }
  // A cell of 200 allows 1600 / 200 = 8 columns, so 20 files need (20 + 7) / 8 = 3 rows. Cells
  // above 1600 divide to 0, which max raises to 1.
  const int label = 26, gap = 8, cols = std::max(1, std::min<int>(files.size(), 1600 / cell));
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  Canvas sheet(cols * (cell + gap) + gap, rows * (cell + label + gap) + gap);
  cairo_t* cr = sheet.cr();
  // A mid-grey checker shows both light and dark pictures and where they are transparent.
  for (int y = 0; y < sheet.height(); y += 16) {
    for (int x = 0; x < sheet.width(); x += 16) {
      SetColor(cr, ((x + y) / 16) % 2 ? Rgb(96, 104, 112) : Rgb(120, 128, 136));
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const double x = gap + (i % cols) * (cell + gap), y = gap + (i / cols) * (cell + label + gap);
    cairo_surface_t* img = cairo_image_surface_create_from_png(files[i].c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // Capping k at 1 keeps small pictures at their own size; a 400 by 200 one in a cell of 200
      // gets k = 0.5.
      const double k = std::min(1.0, std::min(cell / w, cell / h));
      cairo_save(cr);
      cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    // The name is drawn even if the picture failed to load, so an empty cell can still be
    // identified.
    SetColor(cr, Rgb(255, 255, 255));
    UseFont(cr, Font::Sans, 15);
    TextCentered(cr, files[i].stem().string(), x + cell / 2.0, y + cell + label / 2.0);
  }
  cairo_surface_flush(sheet.surface());
  return cairo_surface_write_to_png(sheet.surface(), out.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
