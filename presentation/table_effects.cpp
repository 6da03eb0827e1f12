#include "presentation/table_effects.h"

#include "presentation/smile_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/spades_broken_controller.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"

namespace presentation {

SmileLayout TableSmileLayout(float canvasWidth) {
  const float edge = canvasWidth / 2;
  SmileLayout layout;
  layout.bubbles = {plat::Vec2{-340, -120}, {-edge + 330, 270}, {200, 320}, {edge - 330, 270}};
  // Seat A's bid indicator sits at x 630 on the bottom row; where the corner leaves no room
  // beside it (narrower than about 5:3), the button goes above it.
  layout.emojiButton = edge >= 835 ? plat::Vec2{edge - 80, -470} : plat::Vec2{edge - 80, -420};
  layout.picker = {edge - 500, -330};
  return layout;
}

TableEffects AddTableEffects(plat::Scene& scene, plat::Element* canvas, plat::Element* tableBg,
                             const SmileLayout& layout) {
  TableEffects out;
  out.sound = &scene.AddManager<SoundManager>();
  out.theme = &scene.AddManager<ThemeManager>();
  out.theme->gameBg = tableBg;

  out.spades = &scene.AddManager<SpadesBrokenManager>();
  out.spades->sound = out.sound;
  out.spadesAnimHolder = canvas->AddChild("SpadesAnimHolder");
  out.spades->view.spadesAnimHolder = out.spadesAnimHolder;
  out.spades->view.spadesTemplate = BuildSpadesBrokenTemplate(canvas);
  out.spades->view.position = {0, 40};

  out.smiles = &scene.AddManager<SmileManager>();
  out.smiles->sound = out.sound;
  out.smileElements = BuildSmileElements(canvas, layout, *out.smiles);
  return out;
}

}  // namespace presentation
