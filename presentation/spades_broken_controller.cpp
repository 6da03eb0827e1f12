/*
 * Builds the hidden template of the effect and animates its burst. The template's children get
 * their names from the controller placed on the root, and PartsOf looks them up by the same names,
 * so the two stay in step. The burst element is empty in the template; ShowParticleBurst fills it
 * when the effect plays.
 */
#include "presentation/spades_broken_controller.h"

#include <cmath>

#include "platform/engine.h"

namespace presentation {

using plat::Element;

SpadesBrokenParts SpadesBrokenController::PartsOf(const Element& root) const {
  return {root.Find(spadesA), root.Find(spadesB), root.Find(spadesTxt), root.Find(spadesParticle)};
}

Element* BuildSpadesBrokenTemplate(Element* parent) {
  Element* root = parent->AddChild("SpadesBrokenAnim");
  root->SetSize({900, 700});
  // The component comes first because its name fields label the children below.
  auto& names = root->AddComponent<SpadesBrokenController>();

  Element* burst = root->AddChild(names.spadesParticle);
  burst->SetSize({640, 640});
  Element* whole = root->AddChild(names.spadesA);
  whole->SetSprite("Images/SpadesBroken/Spade");
  whole->SetSize({300, 300});
  Element* broken = root->AddChild(names.spadesB);
  broken->SetSprite("Images/SpadesBroken/Broken");
  broken->SetSize({300, 300});
  Element* caption = root->AddChild(names.spadesTxt);
  caption->SetSprite("Images/SpadesBroken/Banner");
  caption->SetSize({768, 160});
  caption->SetLocalPosition({0, -185});

  for (Element* part : {burst, whole, broken, caption})
    part->SetActive(false);
  root->SetActive(false);
  return root;
}

namespace {
constexpr const char* kBurst = "Images/SpadesBroken/Burst";
constexpr const char* kShard = "Images/SpadesBroken/Shard";
constexpr const char* kParticle = "Images/SpadesBroken/Particle";
}  // namespace

std::vector<std::string> ParticleBurstPictures() {
  return {kBurst, kShard, kParticle};
}

void ShowParticleBurst(Element* burst) {
  if (!burst) return;
  auto& tweens = burst->GetEngine().Tweens();
  burst->SetActive(true);

  Element* flash = burst->AddChild("Flash");
  flash->SetSprite(kBurst);
  // A short flash: it is the largest picture of the effect, so it is kept brief.
  flash->SetSize({480, 480});
  // Swells from 240 to 480 units across while it fades.
  flash->SetLocalScale(0.5f);
  tweens.Scale(flash, 1.0f, 0.3f);
  tweens.Fade(flash, 0.0f, 0.35f)->SetEase(plat::Ease::InQuad);

  // Evenly spread directions with a fixed sway, so every burst looks alike and draws nothing
  // from the game's random source.
  for (int i = 0; i < kBurstParticles; ++i) {
    // Steps of 20 degrees plus a sway of -12 to 12. For i = 2 that is 40 + (4 - 2) * 6 = 52
    // degrees, and with a distance of 250 the particle ends near (154, 197).
    float angle = 360.0f * static_cast<float>(i) / kBurstParticles + ((i * 7) % 5 - 2) * 6.0f;
    float distance = (i % 3 == 0 ? 420.0f : i % 3 == 1 ? 330.0f : 250.0f);
    float rad = angle * 3.14159265f / 180.0f;
    Element* p = burst->AddChild("Particle");
    // Even numbers are shards and odd ones particles, nine of each; the two kinds spin in opposite
    // directions.
    p->SetSprite(i % 2 == 0 ? kShard : kParticle);
    p->SetSize(i % 2 == 0 ? plat::Vec2{44, 44} : plat::Vec2{40, 40});
    p->SetLocalRotation(angle);
    tweens.MoveLocal(p, {std::cos(rad) * distance, std::sin(rad) * distance}, 0.9f)
        ->SetEase(plat::Ease::OutCubic);
    tweens.RotateLocal(p, angle + (i % 2 == 0 ? 240.0f : -200.0f), 0.9f);
    tweens.Scale(p, 0.4f, 0.9f);
    // The fade starts slowly, so a particle stays clearly visible during the fast first part of
    // its flight.
    tweens.Fade(p, 0.0f, 0.9f)->SetEase(plat::Ease::InQuad);
  }
}

}  // namespace presentation
