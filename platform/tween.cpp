#include "platform/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/element.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The out-quad curve, clamped as Evaluate clamps every curve.
inline float OutQuadOf(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * (2 - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return OutQuadOf(t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
  }
  return t;
}

// ---- Tween ------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

float Tween::Length() const {
  return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

bool Tween::PastEnd() const {
  return started_ && loops_ >= 0 && elapsed_ >= duration_ * static_cast<float>(loops_);
}

bool Tween::Targets(const Element* e) const {
  return target_ != nullptr && target_ == e;
}

bool Tween::TargetsTree(const Element* root) const {
  for (const Element* p = target_; p; p = p->Parent())
    if (p == root) return true;
  return false;
}

void Tween::Goto(float totalTime) {
  if (killed_) return;
  if (totalTime < delay_) {
    delayElapsed_ = totalTime;
    return;
  }
  delayElapsed_ = delay_;
  elapsed_ = totalTime - delay_;
  if (!started_) {
    started_ = true;
    Startup();
  }
  int cycle = 0;
  float t = duration_;
  if (duration_ <= 0) {
    cycle = loops_ > 0 ? loops_ - 1 : 0;
  } else if (loops_ >= 0 && elapsed_ >= duration_ * static_cast<float>(loops_)) {
    cycle = loops_ - 1;
  } else {
    cycle = static_cast<int>(elapsed_ / duration_);
    t = elapsed_ - static_cast<float>(cycle) * duration_;
  }
  if (loopType_ == LoopType::Yoyo && (cycle & 1)) t = duration_ - t;
  Apply(t, cycle);
}

bool Tween::Step(float dt) {
  if (!IsActive()) return true;
  Goto(delayElapsed_ + elapsed_ + dt);
  if (killed_) return true;
  if (PastEnd()) {
    Finish(true);
    return true;
  }
  return false;
}

bool Tween::StepTo(double clock) {
  if (!IsActive()) return true;
  Goto(static_cast<float>(clock - startClock_));
  if (killed_) return true;
  if (PastEnd()) {
    Finish(true);
    return true;
  }
  return false;
}

void Tween::Finish(bool fireCallback) {
  finished_ = true;
  if (fireCallback && onComplete_) {
    // A copy: the callback may replace itself or drop the last reference to this tween.
    auto fn = onComplete_;
    auto keep = weak_from_this().lock();
    fn();
  }
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (!complete) {
    killed_ = true;
    OnKilled();
    return;
  }
  if (loops_ >= 0) {
    Goto(Length());
  } else {
    // An endless tween completes the cycle it is in.
    if (!started_) {
      started_ = true;
      delayElapsed_ = delay_;
      Startup();
    }
    int cycle = duration_ > 0 ? static_cast<int>(elapsed_ / duration_) : 0;
    bool backwards = loopType_ == LoopType::Yoyo && (cycle & 1);
    Apply(backwards ? 0 : duration_, cycle);
  }
  if (!killed_) Finish(true);
  killed_ = true;
}

// ---- Property tweens --------------------------------------------------------------------------

namespace {

// A tween of one property of an element, or of a plain value. Values are kept as up to four
// floats so that every property runs through the same code without calls through std::function.
class PropertyTween final : public Tween {
 public:
  PropertyTween(Element* e, TweenProperty property, float duration, std::initializer_list<float> to)
      : Tween(e, duration), property_(property) {
    int i = 0;
    for (float v : to)
      to_[i++] = v;
  }
  void SetMirroring(Mirroring m) { mirroring_ = m; }
  void SetValue(float from, std::function<void(float)> fn) {
    from_[0] = from;
    fn_ = std::move(fn);
  }

 private:
  void Startup() override {
    Element* e = target_;
    switch (property_) {
      case TweenProperty::Position:
        Set2(from_, e->Position());
        break;
      case TweenProperty::LocalPosition:
        Set2(from_, e->LocalPosition());
        break;
      case TweenProperty::Rotation: {
        // A world rotation turns the short way: the start is taken within half a turn of the
        // end, which leaves the element's look unchanged (a card held at 270 degrees turns a
        // quarter turn back to 0, not three quarters forward).
        const float delta = std::remainder(to_[0] - e->Rotation(), 360.0f);
        from_[0] = to_[0] - delta;
        break;
      }
      case TweenProperty::LocalRotation:
        from_[0] = e->LocalRotation();
        break;
      case TweenProperty::Scale:
      case TweenProperty::ScaleX:
      case TweenProperty::ScaleY:
        Set2(from_, e->LocalScale());
        if (mirroring_ == Mirroring::Keep) {
          // A mirrored axis stays mirrored at its new size.
          for (int i = 0; i < 2; ++i)
            if (std::signbit(from_[i]) && to_[i] > 0) to_[i] = -to_[i];
        }
        break;
      case TweenProperty::ImageColor:
      case TweenProperty::ImageAlpha:
        Set4(from_, e->ImageColor());
        break;
      case TweenProperty::Fill:
        from_[0] = e->Fill();
        break;
      case TweenProperty::TextColor:
      case TweenProperty::TextAlpha:
        Set4(from_, e->TextColor());
        break;
      case TweenProperty::Value:
        break;
    }
  }

  double NextEventTime() const override {
    // A value tween hands its number to a callback on every frame.
    if (property_ == TweenProperty::Value && IsActive())
      return -std::numeric_limits<double>::infinity();
    return Tween::NextEventTime();
  }

  void Apply(float t, int cycle) override {
    Element* e = target_;
    if (e && e->IsDestroyed()) {
      killed_ = true;
      return;
    }
    float u = duration_ > 0 ? t / duration_ : 1.0f;
    // The default curve is the one nearly every tween uses: worked out here, as Evaluate
    // would, without the call and the switch.
    float p = ease_ == Ease::OutQuad ? OutQuadOf(u) : Evaluate(ease_, u);
    if (loopType_ == LoopType::Incremental) p += static_cast<float>(cycle);
    auto at = [&](int i) { return from_[i] + (to_[i] - from_[i]) * p; };
    switch (property_) {
      case TweenProperty::Position:
        e->SetPosition({at(0), at(1)});
        break;
      case TweenProperty::LocalPosition:
        e->SetLocalPosition({at(0), at(1)});
        break;
      case TweenProperty::Rotation:
        e->SetRotation(at(0));
        break;
      case TweenProperty::LocalRotation:
        e->SetLocalRotation(at(0));
        break;
      case TweenProperty::Scale:
        e->SetLocalScale(Vec2{at(0), at(1)});
        break;
      case TweenProperty::ScaleX:
        e->SetLocalScale(Vec2{at(0), e->LocalScale().y});
        break;
      case TweenProperty::ScaleY:
        e->SetLocalScale(Vec2{e->LocalScale().x, at(1)});
        break;
      case TweenProperty::ImageColor:
        if (e->HasImage()) e->SetImageColor({at(0), at(1), at(2), at(3)});
        break;
      case TweenProperty::ImageAlpha:
        if (e->HasImage()) e->SetImageAlpha(at(3));
        break;
      case TweenProperty::Fill:
        if (e->HasImage()) e->SetFill(at(0));
        break;
      case TweenProperty::TextColor:
        if (e->HasText()) e->SetTextColor({at(0), at(1), at(2), at(3)});
        break;
      case TweenProperty::TextAlpha:
        if (e->HasText()) e->SetTextAlpha(at(3));
        break;
      case TweenProperty::Value:
        if (fn_) fn_(at(0));
        break;
    }
  }

  static void Set2(float* v, Vec2 p) {
    v[0] = p.x;
    v[1] = p.y;
  }
  static void Set4(float* v, plat::Color c) {
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
  }

  TweenProperty property_;
  Mirroring mirroring_ = Mirroring::Keep;
  float from_[4] = {0, 0, 0, 0};
  float to_[4] = {0, 0, 0, 0};
  std::function<void(float)> fn_;
};

// Tweens are made and dropped by the thousand in a round, all of one size. Their blocks (the
// tween and its shared count together) are kept on a list of this thread for the next tween
// instead of going back to the general allocator, which costs several times as much.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}
  struct Blocks : std::vector<void*> {
    ~Blocks() {
      for (void* block : *this)
        ::operator delete(block);
    }
  };
  static Blocks& FreeBlocks() {
    thread_local Blocks blocks;
    return blocks;
  }
  T* allocate(std::size_t n) {
    auto& free = FreeBlocks();
    if (n == 1 && !free.empty()) {
      void* block = free.back();
      free.pop_back();
      return static_cast<T*>(block);
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) {
    if (n == 1) {
      FreeBlocks().push_back(block);
    } else {
      ::operator delete(block);
    }
  }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const {
    return true;
  }
};

std::shared_ptr<PropertyTween> MakeProperty(Element* e, TweenProperty p, float duration,
                                            std::initializer_list<float> to) {
  return std::allocate_shared<PropertyTween>(RecyclingAllocator<PropertyTween>(), e, p, duration,
                                             to);
}

TweenRef Make(Element* e, TweenProperty p, float duration, std::initializer_list<float> to) {
  return MakeProperty(e, p, duration, to);
}

}  // namespace

// ---- Sequence ---------------------------------------------------------------------------------

Sequence::Sequence(TweenManager* manager) : Tween(nullptr, 0), manager_(manager) {
  // A sequence keeps the timing of its items unless an easing curve is asked for.
  ease_ = Ease::Linear;
  // Most sequences hold a few items: one allocation instead of one per growth.
  items_.reserve(4);
}

// A sequence as the manager makes it, in a recycled block like the property tweens.
struct RecycledSequence final : Sequence {
  explicit RecycledSequence(TweenManager* manager) : Sequence(manager) {}
};

void Sequence::Place(float start, TweenRef tween) {
  if (!tween) return;
  manager_->Detach(tween);
  tween->inSequence_ = true;
  duration_ = std::max(duration_, start + tween->Length());
  auto at = std::upper_bound(items_.begin(), items_.end(), start,
                             [](float s, const Item& item) { return s < item.start; });
  items_.insert(at, Item{start, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenRef tween) {
  lastStart_ = duration_;
  Place(duration_, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(TweenRef tween) {
  Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, TweenRef tween) {
  lastStart_ = std::max(0.0f, at);
  Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  float start = duration_;
  auto at = std::upper_bound(items_.begin(), items_.end(), start,
                             [](float s, const Item& item) { return s < item.start; });
  items_.insert(at, Item{start, nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}

bool Sequence::Targets(const Element* e) const {
  for (auto& item : items_)
    if (item.tween && !item.tween->killed_ && item.tween->Targets(e)) return true;
  return false;
}

bool Sequence::TargetsTree(const Element* root) const {
  for (auto& item : items_)
    if (item.tween && !item.tween->killed_ && item.tween->TargetsTree(root)) return true;
  return false;
}

void Sequence::OnKilled() {
  for (auto& item : items_)
    if (item.tween) item.tween->Kill();
}

void Sequence::Rewind() {
  Tween::Rewind();
  for (auto& item : items_) {
    item.done = false;
    if (item.tween) item.tween->Rewind();
  }
}

void Sequence::Apply(float t, int cycle) {
  if (cycle != cycle_) {
    // Entering a later cycle: the one before runs to its end first, so none of its callbacks is
    // skipped, and then every item starts over from the values it captured.
    bool backwards = loopType_ == LoopType::Yoyo && (cycle_ & 1);
    Apply(backwards ? 0 : duration_, cycle_);
    if (killed_) return;
    for (auto& item : items_) {
      item.done = false;
      if (item.tween) item.tween->Rewind();
    }
    cycle_ = cycle;
  }
  float p = t;
  if (ease_ != Ease::Linear && duration_ > 0) p = Evaluate(ease_, t / duration_) * duration_;
  position_ = p;
  // At the end of a cycle every item has ended, whatever the rounding of the float sums that
  // placed it: an item ending exactly with its sequence must not lose its completion.
  const bool atEnd = t >= duration_;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (killed_) return;
    Item& item = items_[i];
    if (p < item.start && !atEnd) continue;
    float local = std::max(p - item.start, 0.0f);
    if (!item.tween) {
      if (!item.done) {
        item.done = true;
        auto fn = item.callback;
        if (fn) fn();
      }
      continue;
    }
    Tween& tween = *item.tween;
    if (tween.killed_) continue;
    if (tween.loops_ < 0) {
      tween.Goto(local);
      continue;
    }
    float length = tween.Length();
    if (atEnd) local = std::max(local, length);
    tween.Goto(std::min(local, length));
    if (!item.done && local >= length && !tween.killed_) {
      item.done = true;
      if (!tween.finished_) tween.Finish(true);
    }
  }
}

// ---- Manager ----------------------------------------------------------------------------------

TweenRef TweenManager::Add(TweenRef t) {
  // A destroyed element is freed at the end of the frame: a tween of it must never run.
  if (t->target_ && t->target_->IsDestroyed()) {
    t->killed_ = true;
    return t;
  }
  (updating_ ? pending_ : active_).push_back(t);
  return t;
}

void TweenManager::Detach(const TweenRef& t) {
  // The tween stays in its list until the next Update drops it; the flag keeps it from running.
  t->inSequence_ = true;
}

TweenRef TweenManager::Move(Element* e, Vec2 world, float duration) {
  return Add(Make(e, TweenProperty::Position, duration, {world.x, world.y}));
}

TweenRef TweenManager::MoveLocal(Element* e, Vec2 local, float duration) {
  return Add(Make(e, TweenProperty::LocalPosition, duration, {local.x, local.y}));
}

TweenRef TweenManager::Rotate(Element* e, float worldDegrees, float duration) {
  return Add(Make(e, TweenProperty::Rotation, duration, {worldDegrees}));
}

TweenRef TweenManager::RotateLocal(Element* e, float degrees, float duration) {
  return Add(Make(e, TweenProperty::LocalRotation, duration, {degrees}));
}

TweenRef TweenManager::Scale(Element* e, float scale, float duration, Mirroring m) {
  return Scale(e, Vec2{scale, scale}, duration, m);
}

TweenRef TweenManager::Scale(Element* e, Vec2 scale, float duration, Mirroring m) {
  auto t = MakeProperty(e, TweenProperty::Scale, duration, {scale.x, scale.y});
  t->SetMirroring(m);
  return Add(t);
}

TweenRef TweenManager::ScaleX(Element* e, float scale, float duration, Mirroring m) {
  auto t = MakeProperty(e, TweenProperty::ScaleX, duration, {scale, 0});
  t->SetMirroring(m);
  return Add(t);
}

TweenRef TweenManager::ScaleY(Element* e, float scale, float duration, Mirroring m) {
  auto t = MakeProperty(e, TweenProperty::ScaleY, duration, {0, scale});
  t->SetMirroring(m);
  return Add(t);
}

TweenRef TweenManager::Color(Element* e, plat::Color color, float duration) {
  return Add(Make(e, TweenProperty::ImageColor, duration, {color.r, color.g, color.b, color.a}));
}

TweenRef TweenManager::Fade(Element* e, float alpha, float duration) {
  return Add(Make(e, TweenProperty::ImageAlpha, duration, {0, 0, 0, alpha}));
}

TweenRef TweenManager::Fill(Element* e, float fill, float duration) {
  return Add(Make(e, TweenProperty::Fill, duration, {fill}));
}

TweenRef TweenManager::TextColor(Element* e, plat::Color color, float duration) {
  return Add(Make(e, TweenProperty::TextColor, duration, {color.r, color.g, color.b, color.a}));
}

TweenRef TweenManager::TextFade(Element* e, float alpha, float duration) {
  return Add(Make(e, TweenProperty::TextAlpha, duration, {0, 0, 0, alpha}));
}

TweenRef TweenManager::Value(float from, float to, float duration, std::function<void(float)> fn) {
  auto t = MakeProperty(nullptr, TweenProperty::Value, duration, {to});
  t->SetValue(from, std::move(fn));
  return Add(t);
}

SequenceRef TweenManager::MakeSequence() {
  SequenceRef s =
      std::allocate_shared<RecycledSequence>(RecyclingAllocator<RecycledSequence>(), this);
  Add(s);
  return s;
}

void TweenManager::Update(float dt) {
  UpdateTo(clock_ + dt);
}

void TweenManager::UpdateTo(double clock) {
  updating_ = true;
  // Only the tweens present when the update began run: those made now start on the next one.
  double previous = clock_;
  clock_ = clock;
  std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween* t = active_[i].get();
    if (t->inSequence_) continue;
    if (t->startClock_ < 0) t->startClock_ = previous;
    t->StepTo(clock_);
  }
  std::erase_if(active_, [](const TweenRef& t) { return t->inSequence_ || !t->IsActive(); });
  for (auto& t : pending_)
    if (!t->inSequence_ && t->IsActive()) active_.push_back(std::move(t));
  pending_.clear();
  updating_ = false;
}

int TweenManager::KillMatching(std::vector<TweenRef>& list, bool complete, Match match,
                               const Element* e) {
  int count = 0;
  // By index: completing a tween runs callbacks that may add tweens to the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    TweenRef t = list[i];
    if (t->inSequence_ || !t->IsActive() || !match(*t, e)) continue;
    t->Kill(complete);
    ++count;
  }
  return count;
}

int TweenManager::Kill(const Element* e, bool complete) {
  Match m = [](const Tween& t, const Element* el) { return t.Targets(el); };
  return KillMatching(active_, complete, m, e) + KillMatching(pending_, complete, m, e);
}

int TweenManager::KillTree(const Element* e, bool complete) {
  Match m = [](const Tween& t, const Element* el) { return t.TargetsTree(el); };
  return KillMatching(active_, complete, m, e) + KillMatching(pending_, complete, m, e);
}

void TweenManager::KillAll(bool complete) {
  Match m = [](const Tween&, const Element*) { return true; };
  KillMatching(active_, complete, m, nullptr);
  KillMatching(pending_, complete, m, nullptr);
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (auto& t : active_)
    count += !t->inSequence_ && t->IsActive();
  for (auto& t : pending_)
    count += !t->inSequence_ && t->IsActive();
  return count;
}

}  // namespace plat
