/*
 * Runs the reactions as coroutines that wait between tween steps, so an older and a newer one can
 * be in flight for the same bubble or picker. Their steps remember the value of a turn counter and
 * compare it after a wait; a changed counter means something newer took over, and the older one
 * leaves the elements alone. Bubble work runs under its own owner, which NewGame and the
 * destructor cancel, while the picker and the spam protection are started as plain sequences of
 * the behaviour.
 */
#include "presentation/smile_manager.h"

#include "presentation/sound_manager.h"

namespace presentation {

using plat::Element;
using plat::Wait;

// The reactions are registered under the address of a member and use the turn counters, so they
// are cancelled before those members go away.
SmileManager::~SmileManager() {
  GetEngine().Sequences().CancelOwner(&reactionsOwner_);
}

void SmileManager::Start() {
  smileSpamProtector = false;
  // Every reaction's pictures, decoded by a window before a bubble shows them.
  for (const auto* pictures :
       {&view.goodSmilesA, &view.goodSmilesB, &view.badSmilesA, &view.badSmilesB})
    GetEngine().PreparePictures({pictures->begin(), pictures->end()});
}

void SmileManager::StartReaction(plat::Task task) {
  GetEngine().Start(&reactionsOwner_, std::move(task));
}

// The state text is taken by value because the coroutine outlives the caller's string. Timeline
// from the start: the bubble opens at 0.2 s, starts to close at 2.4 s and is hidden about 0.25 s
// later. A seat outside 0 to 3, a picture outside 0 to 2 or a seat without a bubble ends it before
// anything changes.
plat::Task SmileManager::BubbleAction(int chosenPlayer, std::string state, int imageNo) {
  if (chosenPlayer < 0 || chosenPlayer > 3 || imageNo < 0 || imageNo > 2) co_return;
  Element* bubble = view.smileContainers[chosenPlayer];
  if (!bubble) co_return;
  auto& tweens = GetEngine().Tweens();
  const std::uint64_t turn = ++bubbleTurn_[chosenPlayer];
  // Taking the bubble over: the earlier reaction's tweens stop where they are.
  tweens.KillTree(bubble);

  bool good = ReactionKindOf(state) == ReactionKind::Good;
  Element* main = view.smileA[chosenPlayer];
  Element* second = view.smileB[chosenPlayer];
  if (!bubble->ActiveSelf()) bubble->SetActive(true);
  if (main) main->SetSprite(good ? view.goodSmilesA[imageNo] : view.badSmilesA[imageNo]);
  if (second) second->SetSprite(good ? view.goodSmilesB[imageNo] : view.badSmilesB[imageNo]);
  // The bubble is active from here but has no size, so the new pictures stay unseen until the
  // opening tween.
  bubble->SetLocalScale(0.0f);
  co_await Wait{0.2};
  if (turn != bubbleTurn_[chosenPlayer]) co_return;

  auto open = tweens.MakeSequence();
  open->Append(tweens.Scale(bubble, 2.0f, 0.2f)).Append(tweens.Scale(bubble, 1.0f, 0.3f));
  open->SetEase(plat::Ease::OutBounce);
  if (sound) sound->PopSound();
  StartReaction(ImageAction(main, second));
  co_await Wait{2.2};
  if (turn != bubbleTurn_[chosenPlayer]) co_return;

  auto close = tweens.MakeSequence();
  close->Append(tweens.Scale(bubble, 1.2f, 0.1f)).Append(tweens.Scale(bubble, 0.0f, 0.15f));
  // The turn is tested once more here, since a newer reaction may have taken the bubble during the
  // closing tween and must not be hidden.
  close->OnComplete([this, bubble, chosenPlayer, turn] {
    if (turn == bubbleTurn_[chosenPlayer]) bubble->SetActive(false);
  });
}

int SmileManager::SeatOfLayer(const Element* layer) const {
  for (int seat = 0; seat < 4; ++seat)
    if (layer && (view.smileA[seat] == layer || view.smileB[seat] == layer)) return seat;
  return -1;
}

// Finds the seat through the layer, as it gets no seat number, and follows that bubble's turn. The
// main layer pops for 0.3 s after a 0.2 s wait, and the second starts to fade in as the pop ends.
// Layers that belong to no seat have no turn to compare, so their animation runs to its end.
plat::Task SmileManager::ImageAction(Element* chosenA, Element* chosenB) {
  auto& tweens = GetEngine().Tweens();
  int seat = SeatOfLayer(chosenA ? chosenA : chosenB);
  const std::uint64_t turn = seat >= 0 ? bubbleTurn_[seat] : 0;
  auto current = [&] { return seat < 0 || turn == bubbleTurn_[seat]; };

  if (chosenA) chosenA->SetLocalScale(0.0f);
  if (chosenB) chosenB->SetImageAlpha(0.0f);
  co_await Wait{0.2};
  if (!current()) co_return;
  if (chosenA) {
    auto pop = tweens.MakeSequence();
    pop->Append(tweens.Scale(chosenA, 1.6f, 0.15f))
        .Append(tweens.Scale(chosenA, 0.9f, 0.1f))
        .Append(tweens.Scale(chosenA, 1.0f, 0.05f));
  }
  co_await Wait{0.3};
  if (!current()) co_return;
  if (chosenB) tweens.Fade(chosenB, 1.0f, 0.5f);
}

// Waits a random delay, then starts the reactions one after another without waiting for each to
// finish, so bubbles of different seats can overlap. The first entry's own wait is not used, since
// the random delay takes its place.
plat::Task SmileManager::RunReactions(std::span<const SeatReaction> reactions) {
  if (reactions.empty()) co_return;
  const std::uint64_t game = gameTurn_;
  co_await Wait{GetEngine().Rng().Range(kReactionDelayMin, kReactionDelayMax)};
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const SeatReaction& r = reactions[i];
    if (i > 0) co_await Wait{r.waitBefore};
    // Tested after each wait: NewGame cancels only what runs under the reactions' owner, and this
    // coroutine may run under another.
    if (game != gameTurn_) co_return;
    StartReaction(
        BubbleAction(r.seat, std::string(ReactionStateText(r.reaction.kind)), r.reaction.number));
  }
}

plat::Task SmileManager::NilFailSmile(int chosenPlayer) {
  // Awaited rather than started separately: RunReactions holds only a span, and a temporary list
  // lives until this whole expression is done.
  co_await RunReactions(NilFailReactions(chosenPlayer));
}

plat::Task SmileManager::ScoreSucceed(int chosenPlayer) {
  co_await RunReactions(ScoreSucceedReactions(chosenPlayer));
}

void SmileManager::PlayerSmileAction() {
  if (smileSpamProtector) return;
  StartSequence(BiddingPopup());
}

void SmileManager::SmileAction(PickerButton button) {
  // The picker's buttons stay pressable while it closes; a second press then would send a
  // second reaction inside the 3 s the spam protection gives.
  if (smileSpamProtector) return;
  Reaction reaction = PickerReaction(button);
  // The picker is closed through BiddingPopup directly, because PlayerSmileAction does nothing
  // while the protection is set. Seat 0 is the player's own bubble.
  StartSequence(SmileProtectorAction());
  StartSequence(BiddingPopup());
  StartReaction(BubbleAction(0, std::string(ReactionStateText(reaction.kind)), reaction.number));
}

void SmileManager::SmileAAction() {
  SmileAction(PickerButton::A);
}
void SmileManager::SmileBAction() {
  SmileAction(PickerButton::B);
}
void SmileManager::SmileCAction() {
  SmileAction(PickerButton::C);
}
void SmileManager::SmileDAction() {
  SmileAction(PickerButton::D);
}
void SmileManager::SmileEAction() {
  SmileAction(PickerButton::E);
}
void SmileManager::SmileFAction() {
  SmileAction(PickerButton::F);
}

plat::Task SmileManager::SmileProtectorAction() {
  smileSpamProtector = true;
  co_await Wait{3.0};
  smileSpamProtector = false;
}

plat::Task SmileManager::BiddingPopup() {
  Element* picker = view.playerSmileContainer;
  if (!picker) co_return;
  auto& tweens = GetEngine().Tweens();
  // A toggle under way counts by where it is heading, not by what is visible. A second press 0.05
  // s after an opening press finds the picker still inactive but heading to open, so it closes it.
  bool showing = pickerHeading_ ? *pickerHeading_ : picker->ActiveSelf();
  const std::uint64_t turn = ++pickerTurn_;
  tweens.KillTree(picker);
  pickerHeading_ = !showing;
  if (showing) {
    auto close = tweens.MakeSequence();
    close->Append(tweens.Scale(picker, 1.2f, 0.1f)).Append(tweens.Scale(picker, 0.0f, 0.1f));
    co_await Wait{0.2};
    if (turn != pickerTurn_) co_return;
    picker->SetActive(false);
  } else {
    co_await Wait{0.1};
    if (turn != pickerTurn_) co_return;
    picker->SetActive(true);
    picker->SetLocalScale(0.0f);
    auto open = tweens.MakeSequence();
    open->Append(tweens.Scale(picker, 1.2f, 0.15f)).Append(tweens.Scale(picker, 1.0f, 0.15f));
    co_await Wait{0.3};
    if (turn != pickerTurn_) co_return;
  }
  // Reached only by the latest toggle; an overtaken one returns earlier and so leaves the newer
  // heading in place.
  pickerHeading_.reset();
}

void SmileManager::NewGame() {
  GetEngine().Sequences().CancelOwner(&reactionsOwner_);
  ++gameTurn_;
  auto& tweens = GetEngine().Tweens();
  for (int seat = 0; seat < 4; ++seat) {
    // Makes any remaining step or closing callback of the old game see a changed turn, even if it
    // was not cancelled.
    ++bubbleTurn_[seat];
    if (Element* bubble = view.smileContainers[seat]) {
      tweens.KillTree(bubble);
      bubble->SetActive(false);
    }
  }
}

}  // namespace presentation
