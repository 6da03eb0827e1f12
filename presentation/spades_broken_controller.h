#pragma once

#include <string>
#include <vector>

#include "platform/element.h"

namespace presentation {

// The four parts of one copy of the spades-broken effect.
struct SpadesBrokenParts {
  plat::Element* spadesA = nullptr;         // the whole spade
  plat::Element* spadesB = nullptr;         // the broken spade
  plat::Element* spadesTxt = nullptr;       // the caption picture
  plat::Element* spadesParticle = nullptr;  // the particle burst
};

// Sits on the root of the effect's template and names its parts, so that each copy finds its
// own parts rather than the template's.
class SpadesBrokenController : public plat::ComponentOf<SpadesBrokenController> {
 public:
  std::string spadesA = "SpadesA";
  std::string spadesB = "SpadesB";
  std::string spadesTxt = "SpadesTxt";
  std::string spadesParticle = "SpadesParticle";

  // The parts under a copy of the template (null where one is missing).
  SpadesBrokenParts PartsOf(const plat::Element& root) const;
};

// Builds the effect's template under a parent, hidden: a whole spade, a cracked spade, the
// "Spades Broken!" caption and the particle burst, each hidden until the effect shows it.
plat::Element* BuildSpadesBrokenTemplate(plat::Element* parent);

// The number of flying particles a burst throws.
inline constexpr int kBurstParticles = 18;

// Shows a particle burst: a flash that swells and fades, and particles that fly outwards,
// spin and fade within 0.9 s. The particles are children of the burst, so they go with it.
void ShowParticleBurst(plat::Element* burst);
// The pictures ShowParticleBurst makes its parts of.
std::vector<std::string> ParticleBurstPictures();

}  // namespace presentation
