/*
 * Assembles the table's effects in one pass: each manager is added to the scene and then given the
 * elements and peers it works with.
 */
#include "presentation/table_effects.h"

#include "presentation/smile_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/spades_broken_controller.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"

namespace presentation {

TableEffects AddTableEffects(plat::Scene& scene, plat::Element* canvas, plat::Element* tableBg,
                             const SmileLayout& layout) {
  TableEffects out;
  // The sound manager comes first because the spades and smile managers both take its pointer
  // below.
  out.sound = &scene.AddManager<SoundManager>();
  out.theme = &scene.AddManager<ThemeManager>();
  out.theme->gameBg = tableBg;

  out.spades = &scene.AddManager<SpadesBrokenManager>();
  out.spades->sound = out.sound;
  out.spadesAnimHolder = canvas->AddChild("SpadesAnimHolder");
  out.spades->view.spadesAnimHolder = out.spadesAnimHolder;
  // The template sits on the canvas itself, while the clones of it go under the holder.
  out.spades->view.spadesTemplate = BuildSpadesBrokenTemplate(canvas);
  out.spades->view.position = {0, 40};

  out.smiles = &scene.AddManager<SmileManager>();
  out.smiles->sound = out.sound;
  out.smileElements = BuildSmileElements(canvas, layout, *out.smiles);
  return out;
}

}  // namespace presentation
