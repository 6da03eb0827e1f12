#pragma once

#include "canvas.h"

namespace art {

// Shared shapes of the game's interface, so every popup and button has the same look.

// A glossy rounded panel: vertical gradient, a light top edge and a darker border.
void GlossPanel(cairo_t* cr, double x, double y, double w, double h, double r, Color top,
                Color bottom, Color border, double borderWidth);

// A rounded panel with a vertical gradient and a border but no gloss, for popups large enough
// that a gloss band would read as a seam.
void FlatPanel(cairo_t* cr, double x, double y, double w, double h, double r, Color top,
               Color bottom, Color border, double borderWidth);

// A round glossy disc.
void GlossDisc(cairo_t* cr, double cx, double cy, double r, Color top, Color bottom, Color border,
               double borderWidth);

// A tick mark centred on (cx, cy), `size` wide.
void CheckMark(cairo_t* cr, double cx, double cy, double size, Color color);

// A diagonal cross centred on (cx, cy).
void Cross(cairo_t* cr, double cx, double cy, double size, Color color);

// A loudspeaker, with sound waves when `on`, or struck through when not.
void Speaker(cairo_t* cr, double cx, double cy, double size, bool on, Color color);

// A five-pointed star.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, Color color);

// An arrow pointing down, centred on (cx, cy).
void ArrowDown(cairo_t* cr, double cx, double cy, double w, double h, Color color);

// A padlock.
void Padlock(cairo_t* cr, double cx, double cy, double size, Color color);

// A trophy cup.
void Trophy(cairo_t* cr, double cx, double cy, double size);

}  // namespace art
