#pragma once

#include <initializer_list>

#include "platform/engine.h"

// The shared motions of the table's popups: the bounce that opens a popup, the shrink that closes
// it, and the small pops of the pieces inside. Each popup gives its own scales.
namespace presentation {

// A scale and the time a tween takes to reach it.
struct ScaleStep {
  float scale;
  float seconds;
};

// Tweens an element through scales one after another, each from where the last one ended, with
// one easing curve for every step. Returns the sequence so a caller can append to it.
plat::SequenceRef ScaleSteps(plat::Engine& engine, plat::Element* element,
                             std::initializer_list<ScaleStep> steps,
                             plat::Ease ease = plat::kDefaultEase);

// Opens a popup: shows the backdrop and the popup, sets the popup's scale to 0 and bounces it
// through the given scales, 0.2 s each; the last one is its resting scale.
plat::SequenceRef PopupBounce(plat::Engine& engine, plat::Element* popup, plat::Element* backdrop,
                              std::initializer_list<float> scales);

// Closes a popup: shrinks it to 1.6 and then to 0 (0.2 s each), waits 0.4 s and hides the popup
// and its backdrop.
plat::Task PopupShrink(plat::Element* popup, plat::Element* backdrop);

// Whether a popup is showing; a missing popup never is.
bool Showing(const plat::Element* popup);

// Shows or hides an element that the scene may leave out.
void SetShown(plat::Element* element, bool shown);

}  // namespace presentation
