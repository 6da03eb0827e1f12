#pragma once

#include "platform/engine.h"
#include "presentation/smile_elements.h"

namespace presentation {

class SoundManager;
class ThemeManager;
class SmileManager;
class SpadesBrokenManager;

// The sound, table colour, reaction and spades-broken managers of the table, with the elements
// they work on.
struct TableEffects {
  SoundManager* sound = nullptr;
  ThemeManager* theme = nullptr;
  SmileManager* smiles = nullptr;
  SpadesBrokenManager* spades = nullptr;
  SmileElements smileElements;
  plat::Element* spadesAnimHolder = nullptr;
};

// Adds the four managers to the table scene and builds their elements under the canvas, drawn
// above what the canvas holds so far: the seats' bubbles, the emoji picker and its button, and
// the spades-broken effect's template and holder. The table colour goes on `tableBg`.
TableEffects AddTableEffects(plat::Scene& scene, plat::Element* canvas, plat::Element* tableBg,
                             const SmileLayout& layout);

}  // namespace presentation
