// When a tween next does something other than move its values along its curve: the arithmetic
// that lets a caller leave out the frames in between without changing what any later frame
// shows.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/tween.h"

namespace plat {

double Tween::NextEventTime() const {
  if (!IsActive()) return std::numeric_limits<double>::infinity();
  // Before its delay has passed the tween only waits; at the end of the delay it captures its
  // start values, which is the one step that depends on the state of other tweens.
  if (!started_) return delay_;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return Length();
}

bool Tween::Moving() const {
  if (!IsActive() || !started_ || startClock_ < 0) return false;
  return !target_ || target_->ActiveInHierarchy();
}

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Monotone(Ease ease) {
  switch (ease) {
    case Ease::OutBack:
    case Ease::InBack:
    case Ease::InBounce:
    case Ease::OutBounce:
      return false;
    default:
      return true;
  }
}

// An upper bound of the slope of every curve: out-back and in-back start at 4.70, the bounces
// reach 5.5.
constexpr double kMaxSlope = 6.0;

// The eased positions (as fractions of the whole) at which an item of a sequence with a curve
// that falls back may stop being applied after it began: the union, over every moment, of the
// positions between the curve's value then and its lowest value afterwards. Computed once per
// curve from samples, widened by what the curve can do between two samples.
struct FallBack {
  double low = kInfinity, high = -kInfinity;
};

FallBack FallBackOf(Ease ease) {
  static const std::array<FallBack, 11> table = [] {
    std::array<FallBack, 11> out{};
    constexpr int n = 4096;
    constexpr double slack = kMaxSlope / n;
    for (int k = 0; k < 11; ++k) {
      auto e = static_cast<Ease>(k);
      if (Monotone(e)) continue;
      std::array<double, n + 1> v{};
      for (int i = 0; i <= n; ++i)
        v[i] = Evaluate(e, static_cast<float>(i) / n);
      double lowestAfter = kInfinity;
      for (int i = n; i >= 0; --i) {
        if (lowestAfter < v[i]) {
          out[k].low = std::min(out[k].low, lowestAfter - slack);
          out[k].high = std::max(out[k].high, v[i] + slack);
        }
        lowestAfter = std::min(lowestAfter, v[i]);
      }
    }
    return out;
  }();
  return table[static_cast<int>(ease)];
}

}  // namespace

double Sequence::TimeOfPosition(double position) const {
  double d = duration_;
  if (position <= 0) return 0;
  if (ease_ == Ease::Linear) return position;
  double goal = position / d;
  double from = std::clamp(static_cast<double>(elapsed_) / d - cycle_, 0.0, 1.0);
  if (Monotone(ease_)) {
    // Bisection keeps the lower end, where the curve is still below the goal.
    double lo = from, hi = 1;
    if (Evaluate(ease_, static_cast<float>(lo)) >= goal) return lo * d;
    for (int i = 0; i < 40 && hi - lo > 1e-7; ++i) {
      double mid = (lo + hi) / 2;
      (Evaluate(ease_, static_cast<float>(mid)) >= goal ? hi : lo) = mid;
    }
    return lo * d;
  }
  // A curve that falls back may cross the goal more than once. Each step goes as far as the
  // curve could possibly rise in the time, so it never passes the first crossing.
  double u = from;
  for (int i = 0; i < 64; ++i) {
    double gap = goal - Evaluate(ease_, static_cast<float>(u));
    if (gap <= 0) break;
    double step = gap / kMaxSlope;
    if (step < 1e-6 || u + step >= 1) {
      u = std::min(u + step, 1.0);
      break;
    }
    u += step;
  }
  return u * d;
}

double Sequence::NextEventTime() const {
  if (!IsActive()) return kInfinity;
  if (!started_ || duration_ <= 0) return delay_;
  // A sequence that runs backwards every other cycle stops and starts its items in an order
  // that no single event time describes: it runs on every frame.
  if (loops_ != 1 && loopType_ == LoopType::Yoyo) return -kInfinity;
  double d = duration_;
  if (!Monotone(ease_)) {
    // An item whose start the eased position falls back below stops being applied and keeps
    // the value of the last frame that reached it: every frame counts.
    FallBack fb = FallBackOf(ease_);
    for (auto& item : items_) {
      if (!item.tween || item.tween->killed_) continue;
      double at = item.start / d;
      if (at > fb.low && at <= fb.high) return -kInfinity;
    }
  }
  double cycleStart = delay_ + static_cast<double>(cycle_) * d;
  // The end of the cycle: the sequence completes, or its items start over.
  double best = cycleStart + d;
  // On a curve that never falls back, TimeOfPosition is non-decreasing in the position, down to
  // its last bit (its bisection for a higher goal never ends below the one for a lower goal),
  // so the earliest position alone gives the earliest time: one search instead of one per item.
  bool earliestOnly = Monotone(ease_);
  double earliest = kInfinity;
  // Otherwise each position is searched for, but only once: items appended one after another
  // ask for the same one (the end of the first is the start of the next).
  double searched = kInfinity, searchedTime = kInfinity;
  for (auto& item : items_) {
    if (item.done) continue;
    double position = item.start;
    if (item.tween) {
      if (item.tween->killed_) continue;
      double inner = item.tween->NextEventTime();
      if (inner == -kInfinity) return -kInfinity;
      if (inner == kInfinity) continue;
      position += inner;
    }
    if (earliestOnly) {
      earliest = std::min(earliest, position);
    } else {
      if (position != searched) {
        searched = position;
        searchedTime = cycleStart + TimeOfPosition(position);
      }
      best = std::min(best, searchedTime);
    }
  }
  if (earliest != kInfinity) best = std::min(best, cycleStart + TimeOfPosition(earliest));
  return best;
}

bool Sequence::Moving() const {
  if (!IsActive() || !started_ || startClock_ < 0) return false;
  // An item moves while the sequence's position lies between the end of its delay and its end.
  for (const Item& item : items_) {
    if (!item.tween || item.done || item.tween->killed_) continue;
    const Tween& t = *item.tween;
    float from = item.start + t.delay_;
    if (position_ + 1e-6f < from) continue;
    if (t.loops_ < 0 || position_ < item.start + t.Length()) {
      if (!t.target_ || t.target_->ActiveInHierarchy()) return true;
    }
  }
  return false;
}

bool TweenManager::Moving() const {
  for (const auto& t : active_)
    if (!t->inSequence_ && t->Moving()) return true;
  return false;
}

double TweenManager::NextEvent() const {
  double best = kInfinity;
  // Newest first: a tween made since the last update sits at the end of its list and settles
  // the answer at once. The minimum does not depend on the order.
  for (const auto* list : {&pending_, &active_}) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      const Tween* t = it->get();
      if (t->inSequence_ || !t->IsActive()) continue;
      // A tween that has not run yet takes its start time from the next update.
      if (t->startClock_ < 0) return clock_;
      double local = t->NextEventTime();
      if (local == -kInfinity) return clock_;
      best = std::min(best, t->startClock_ + local);
    }
  }
  return std::max(best, clock_);
}

}  // namespace plat
