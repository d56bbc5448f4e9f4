/*
 * Moves properties of objects to target values over time. add() fixes a tween's start and end in
 * loop milliseconds and takes the properties it drives away from overlapping tweens of the same
 * object. The loop's Tweens phase calls advanceTo(), which steps the living tweens and then sweeps
 * out the dead. Removal, conflict and completion only clear alive, so callbacks may add or remove
 * tweens during the walk.
 */
#include "tween/Juggler.h"

#include <algorithm>
#include <stdexcept>

#include "core/Faults.h"
#include "core/Snapshot.h"

namespace tween {

namespace {
// Jugglers alive, oldest first; the last is current.
std::vector<Juggler*>& jugglers() {
  static std::vector<Juggler*> all;
  return all;
}
}  // namespace

Juggler::Juggler(core::Loop& loop)
    : loop_(loop), hook_(loop.addHook(core::Phase::Tweens, [this] { advanceTo(loop_.nowMillis()); })) {
  jugglers().push_back(this);
}

Juggler::~Juggler() {
  loop_.removeHook(hook_);
  // Erased by value, as jugglers may go in any order; the newest one left is then current.
  std::erase(jugglers(), this);
}

Juggler& Juggler::current() {
  if (jugglers().empty()) throw std::logic_error("no tween juggler exists");
  return *jugglers().back();
}

bool Juggler::exists() { return !jugglers().empty(); }

bool Juggler::overlaps(const Tween& t, double startMs, double endMs) {
  // Two tweens starting together always conflict, zero-length ones included.
  return t.startMs == startMs || (t.startMs < endMs && startMs < t.endMs);
}

TweenId Juggler::add(const void* object, std::weak_ptr<const void> life, std::vector<Property> properties,
                     Options options) {
  // Seconds become milliseconds and negatives count as 0: at 1000, a delay of 0.5 and a duration
  // of 2 run from 1500 to 3500.
  const double startMs = loop_.nowMillis() + std::max(0.0, options.delay) * 1000.0;
  const double endMs = startMs + std::max(0.0, options.duration) * 1000.0;

  auto tween = std::make_shared<Tween>(Tween{++lastId_, object, std::move(life), {}, std::move(options), startMs, endMs});
  for (auto& property : properties) {
    // Within one tween the last mention of a property wins.
    std::erase_if(tween->channels, [&](const Channel& c) { return c.property.name == property.name; });
    tween->channels.push_back({std::move(property)});
  }

  for (const auto& other : tweens_) {
    if (!other->alive || other->object != object || !overlaps(*other, startMs, endMs)) continue;
    // The older tween loses only the shared properties, at once, even if the new one is still
    // delayed. Left with none, it ends without its onComplete.
    std::erase_if(other->channels, [&](const Channel& c) {
      return std::any_of(tween->channels.begin(), tween->channels.end(),
                         [&](const Channel& mine) { return mine.property.name == c.property.name; });
    });
    if (other->channels.empty()) other->alive = false;
  }

  tweens_.push_back(std::move(tween));
  return lastId_;
}

void Juggler::removeTweens(const void* object) {
  for (const auto& t : tweens_)
    if (t->object == object) t->alive = false;
}

bool Juggler::hasTweens(const void* object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->alive && t->object == object; });
}

std::size_t Juggler::size() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive; }));
}

void Juggler::advanceTo(double nowMillis) {
  // Tweens added by callbacks during this walk take their first step next time.
  core::Snapshot<std::shared_ptr<Tween>> snapshot(tweens_);
  for (const auto& t : snapshot)
    if (t->alive) core::guarded("a tween", [&] { step(*t, nowMillis); });
  std::erase_if(tweens_, [](const auto& t) { return !t->alive; });
}

void Juggler::step(Tween& t, double nowMillis) {
  // Holds the object through the callbacks; once it is gone the tween ends silently.
  const auto keep = t.life.lock();
  if (!keep) {
    t.alive = false;
    return;
  }
  if (nowMillis < t.startMs) return;

  if (!t.started) {
    t.started = true;
    // Read at the first step rather than in add(), so a delayed tween starts from the value the
    // property has by then.
    for (auto& c : t.channels) c.from = c.property.get();
    if (t.options.onStart) t.options.onStart();
    if (!t.alive) return;
  }

  const double span = t.endMs - t.startMs;
  // From 1500 to 3500, time 2000 gives 0.25, which the default ease makes 0.4375: a property going
  // from 10 to 50 is set to 27.5. A zero-length tween finishes at once.
  const double progress = span > 0 ? std::min(1.0, (nowMillis - t.startMs) / span) : 1.0;
  const bool finished = progress >= 1.0;
  const double eased = applyEase(t.options.ease, progress);
  // Indexed because a setter may call add(), which can remove channels from this tween.
  for (std::size_t i = 0; i < t.channels.size(); ++i) {
    Channel& c = t.channels[i];
    // The last step sets the target itself, free of rounding.
    c.property.set(finished ? c.property.to : c.from + (c.property.to - c.from) * eased);
  }

  if (t.options.onUpdate) t.options.onUpdate();
  if (!finished || !t.alive) return;
  // Done before the completion runs, so that it may remove or add tweens freely.
  t.alive = false;
  if (t.options.onComplete) t.options.onComplete();
}

}  // namespace tween
