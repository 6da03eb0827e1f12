#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace plat {

class Element;

// Easing curves: each maps progress 0..1 to an eased 0..1 (out-back overshoots above 1).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  OutBack,
  InBack,
  InBounce,
  OutBounce,
  InOutSine
};

// The curve used when a tween names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// What a tween animates on its target element.
enum class TweenProperty {
  Position,       // world position
  LocalPosition,  // local position
  Rotation,       // world rotation, degrees
  LocalRotation,  // local rotation, degrees
  Scale,          // local scale, both axes
  ScaleX,         // local horizontal scale
  ScaleY,         // local vertical scale
  ImageColor,     // image colour with opacity
  ImageAlpha,     // image opacity
  Fill,           // image fill amount
  TextColor,      // text colour with opacity
  TextAlpha,      // text opacity
  Value,          // a plain number handed to a callback each frame
};

// What a scale tween does with an axis that is mirrored (scaled by a negative number, or by a
// zero that was reached from one) when it is sent to a positive scale: it keeps the mirror and
// grows or shrinks the mirrored picture, or it replaces the mirror, turning the picture over on
// its way. A negative end value is always taken as it is.
enum class Mirroring { Keep, Replace };

// How an endless or repeated tween starts each new cycle.
enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;

// One animation, or a sequence of them, shared between the manager that runs it and the code that
// made it. Start values are taken when the tween first runs, as the tween facility of an engine
// does, so a tween queued in a sequence starts from where the element is at that moment.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  // Chainable settings, effective before the tween first runs.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Repeats the tween; -1 repeats for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> fn);

  // Stops the tween; with complete it jumps to its end state and fires its completion.
  void Kill(bool complete = false);
  bool IsActive() const { return !killed_ && !finished_; }
  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }
  // The element the tween animates, or null for sequences and value tweens.
  Element* Target() const { return target_; }

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(Element* target, float duration) : target_(target), duration_(duration) {}
  // Captures the start values; called once, when the tween first runs.
  virtual void Startup() {}
  // Sets the state for local time t (0..duration) of a cycle; the tween applies its own curve.
  virtual void Apply(float t, int cycle) = 0;
  virtual bool Targets(const Element* e) const;
  // Whether the tween animates an element or one of its descendants.
  virtual bool TargetsTree(const Element* root) const;
  // Makes a finished tween ready to run its cycle again (a looping sequence restarting).
  virtual void Rewind() { finished_ = false; }
  // Called when the tween is killed without completing (a sequence kills its items).
  virtual void OnKilled() {}
  // Advances by dt; returns whether the tween has ended (completed or killed).
  bool Step(float dt);
  // Moves to a time of the manager's clock, which began at startClock_ for this tween; the
  // manager uses it so that no rounding piles up over many frames.
  bool StepTo(double clock);
  // Shows the state at a time since the tween began (its delay included).
  void Goto(float totalTime);
  void Finish(bool fireCallback);
  // The length of one run: the delay and every cycle (one cycle for an endless tween).
  float Length() const;
  // Whether the time reached is the end of the last cycle.
  bool PastEnd() const;
  // The earliest time since the tween began (its delay included) at which it does something
  // other than move its values along its curve: it starts and captures its start values, it
  // ends, or it calls back. +infinity when nothing of the kind is ahead, -infinity when the
  // tween must be run on every frame.
  virtual double NextEventTime() const;
  // Whether the tween moves its values now: past its delay, running, and on an element that is
  // shown (a tween of a plain value always counts).
  virtual bool Moving() const;

  Element* target_;
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;  // time into the tween including completed cycles, delay excluded
  float delayElapsed_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool started_ = false;
  bool killed_ = false;
  bool finished_ = false;
  bool inSequence_ = false;
  double startClock_ = -1;  // the manager's clock when the tween first ran
  std::function<void()> onComplete_;
};

using TweenRef = std::shared_ptr<Tween>;

// Tweens run one after another (Append), together with the previous one (Join), at a chosen time
// (Insert), with callbacks and gaps in between. An easing curve set on the sequence bends the
// time of the whole sequence.
class Sequence : public Tween {
 public:
  Sequence& Append(TweenRef tween);
  Sequence& Join(TweenRef tween);
  Sequence& Insert(float at, TweenRef tween);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& AppendInterval(float seconds);

 private:
  friend class TweenManager;
  friend struct RecycledSequence;
  explicit Sequence(TweenManager* manager);
  void Apply(float t, int cycle) override;
  bool Targets(const Element* e) const override;
  bool TargetsTree(const Element* root) const override;
  void Rewind() override;
  void OnKilled() override;
  void Place(float start, TweenRef tween);
  double NextEventTime() const override;
  bool Moving() const override;
  // The earliest time into a cycle at which the eased position of the sequence reaches a
  // position; a little early rather than late.
  double TimeOfPosition(double position) const;
  struct Item {
    float start;
    TweenRef tween;  // null for a callback
    std::function<void()> callback;
    bool done = false;
  };
  TweenManager* manager_;
  std::vector<Item> items_;
  float lastStart_ = 0;
  float position_ = 0;  // local time already applied
  int cycle_ = 0;       // the cycle whose items are running
};

using SequenceRef = std::shared_ptr<Sequence>;

// Runs every tween of the program. Tweens made here start on the next Update.
class TweenManager {
 public:
  TweenRef Move(Element* e, Vec2 world, float duration);
  TweenRef MoveLocal(Element* e, Vec2 local, float duration);
  // Turns the element's world rotation to the given one the short way, within half a turn.
  TweenRef Rotate(Element* e, float worldDegrees, float duration);
  // Turns the local rotation by exactly the difference, so a spin may exceed a full turn.
  TweenRef RotateLocal(Element* e, float degrees, float duration);
  TweenRef Scale(Element* e, float scale, float duration, Mirroring m = Mirroring::Keep);
  TweenRef Scale(Element* e, Vec2 scale, float duration, Mirroring m = Mirroring::Keep);
  TweenRef ScaleX(Element* e, float scale, float duration, Mirroring m = Mirroring::Keep);
  TweenRef ScaleY(Element* e, float scale, float duration, Mirroring m = Mirroring::Keep);
  TweenRef Color(Element* e, plat::Color color, float duration);
  TweenRef Fade(Element* e, float alpha, float duration);
  TweenRef Fill(Element* e, float fill, float duration);
  TweenRef TextColor(Element* e, plat::Color color, float duration);
  TweenRef TextFade(Element* e, float alpha, float duration);
  // A number from one value to another, handed to fn on every frame.
  TweenRef Value(float from, float to, float duration, std::function<void(float)> fn);
  SequenceRef MakeSequence();

  // Advances every running tween by dt seconds.
  void Update(float dt);
  // Advances every running tween to a time of the manager's clock (the engine passes its frame
  // clock). A tween's state at a time does not depend on the times of the updates before it.
  void UpdateTo(double clock);
  // The manager's clock: the time of the last update.
  double Clock() const { return clock_; }
  // The earliest time of the manager's clock at which a running tween does something other
  // than move its values along its curve (see Tween::NextEventTime): the clock itself when a
  // tween has yet to run or must run on every frame, +infinity when no tween runs. Updates at
  // times before it may be left out without changing any value at a later update.
  double NextEvent() const;
  // Kills the tweens that animate an element (sequences holding one included).
  int Kill(const Element* e, bool complete = false);
  // Kills the tweens of an element and of all its descendants.
  int KillTree(const Element* e, bool complete = false);
  void KillAll(bool complete = false);
  int ActiveCount() const;
  // Whether a running tween moves something now, so a window must draw every frame; between
  // the events of NextEvent nothing else needs a frame.
  bool Moving() const;

 private:
  friend class Sequence;
  TweenRef Add(TweenRef t);
  void Detach(const TweenRef& t);  // a tween taken into a sequence
  using Match = bool (*)(const Tween& t, const Element* e);
  int KillMatching(std::vector<TweenRef>& list, bool complete, Match match, const Element* e);
  std::vector<TweenRef> active_;
  std::vector<TweenRef> pending_;
  double clock_ = 0;  // the sum of every Update's dt
  bool updating_ = false;
};

}  // namespace plat
