/*
 * Pastes card pictures already saved under root, at half size, onto a green grid of 13 columns and
 * 9 rows. Rows 0 to 3 hold the New suits, rows 4 to 7 the Classic ones and row 8 the backs.
 */
#include "sheet.h"

#include "cards.h"

#include <cstdio>

namespace art {

bool WriteContactSheet(const std::string& root, const std::string& out) {
  const double scale = 0.5;
  const int cw = static_cast<int>(kCardWidth * scale), ch = static_cast<int>(kCardHeight * scale);
  const int gap = 6, cols = 13, rows = 9;
  Canvas sheet(cols * (cw + gap) + gap, rows * (ch + gap) + gap);
  cairo_t* cr = sheet.cr();
  SetColor(cr, Rgb(21, 115, 14));
  cairo_paint(cr);
  auto place = [&](const std::string& resource, int col, int row) {
    std::string file = root + "/" + resource + ".png";
    cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
    // A picture that cannot be read is reported and leaves its cell green. The sheet is still
    // written, and the result tells only whether that final write succeeded.
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
    } else {
      cairo_save(cr);
      cairo_translate(cr, gap + col * (cw + gap), gap + row * (ch + gap));
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
  };
  const char* styles[] = {"New", "Classic"};
  for (int s = 0; s < 2; ++s) {
    int suitIndex = 0;
    for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
      for (int rank = 1; rank <= 13; ++rank) {
        // Classic hearts of rank 13 go to column 12, row 1 * 4 + 2 = 6.
        place(std::string("Images/Cards/") + styles[s] + "/" + CardCode(suit, rank), rank - 1,
              s * 4 + suitIndex);
      }
      ++suitIndex;
    }
  }
  place("Images/Cards/BackofCards/BlueBack", 0, 8);
  place("Images/Cards/BackofCards/RedBack", 1, 8);
  place("Images/Cards/BackofCards/BlackBack", 2, 8);
  cairo_surface_flush(sheet.surface());
  return cairo_surface_write_to_png(sheet.surface(), out.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
