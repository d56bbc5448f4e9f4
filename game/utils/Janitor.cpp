/*
 * Keeps lists of things to be ended later and ends them group by group. Timers, connections, sound
 * channels and dispatchers are held by weak pointer and locked just before use, so one that has
 * died is passed over; interval and timeout ids are plain values. A clean-up empties the recorded
 * listener pairs, while the other lists keep their entries until these are removed or found
 * expired by a later add.
 */
#include "game/utils/Janitor.h"

#include <algorithm>

#include "core/Loop.h"
#include "vector/MovieClip.h"
#include "vector/Sprite.h"

namespace game {

// The recorded sources of callbacks are ended first, so the children are disposed after the
// intervals, timeouts, listeners and timers that might still use them.
void Janitor::cleanUp() {
  cleanUpIntervalIDs();
  cleanUpTimeoutIDs();
  cleanUpEventListeners();
  cleanUpTimers();
  cleanUpSoundChannels();
  cleanUpChildren();
  cleanUpConnections();
  cleanUpTarget();
}

void Janitor::cleanUpTarget() {
  if (auto* clip = dynamic_cast<vec::MovieClip*>(target_.lock().get())) clip->stop();
}

void Janitor::cleanUpChildren() {
  const auto target = target_.lock();
  auto* container = dynamic_cast<vec::Sprite*>(target.get());
  if (!container) return;
  while (container->numChildren() > 0) {
    // The local pointer keeps the child alive once the container has let go of it. Removal comes
    // before disposal, so the count falls on each pass and the loop ends even if dispose throws.
    const vec::DisplayObjectPtr child = container->childAt(0);
    container->removeChildAt(0);
    if (auto* clip = dynamic_cast<vec::MovieClip*>(child.get())) clip->stop();
    attempt([&] { child->dispose(); });
  }
}

void Janitor::addIntervalID(core::TimerId id) {
  if (std::find(intervalIDs_.begin(), intervalIDs_.end(), id) == intervalIDs_.end()) intervalIDs_.push_back(id);
}

void Janitor::removeIntervalID(core::TimerId id) { std::erase(intervalIDs_, id); }

void Janitor::cleanUpIntervalIDs() {
  for (core::TimerId id : intervalIDs_) core::clearInterval(id);
}

void Janitor::addTimeoutID(core::TimerId id) {
  if (std::find(timeoutIDs_.begin(), timeoutIDs_.end(), id) == timeoutIDs_.end()) timeoutIDs_.push_back(id);
}

void Janitor::removeTimeoutID(core::TimerId id) { std::erase(timeoutIDs_, id); }

void Janitor::cleanUpTimeoutIDs() {
  for (core::TimerId id : timeoutIDs_) core::clearTimeout(id);
}

void Janitor::addSoundChannel(const std::shared_ptr<media::SoundChannel>& channel) {
  if (!channel) return;
  // Dropping dead entries on each add keeps the list from growing with every sound that has come
  // and gone.
  std::erase_if(soundChannels_, [](const auto& held) { return held.expired(); });
  for (const auto& held : soundChannels_)
    if (held.lock() == channel) return;
  soundChannels_.push_back(channel);
}

void Janitor::removeSoundChannel(const media::SoundChannel* channel) {
  // An expired entry locks to null, so a null argument removes just the expired entries.
  std::erase_if(soundChannels_, [&](const auto& held) { return held.lock().get() == channel; });
}

void Janitor::cleanUpSoundChannels() {
  for (const auto& held : soundChannels_)
    if (const auto channel = held.lock()) channel->stop();
}

// Compares the address noted when the object was added, so an entry can be removed even after its
// object has died.
void Janitor::forget(std::vector<Held>& list, const void* key) {
  std::erase_if(list, [&](const Held& h) { return h.key == key; });
}

// The lock keeps the object alive while its end function runs; that function casts the void
// pointer back to the type it was added with. A throw from one object does not stop the rest.
void Janitor::endAll(std::vector<Held>& list) {
  for (const Held& h : list)
    if (const auto object = h.object.lock()) attempt([&] { h.end(object.get()); });
}

void Janitor::addEventListener(const std::shared_ptr<core::EventDispatcher>& dispatcher, const std::string& type,
                               core::ListenerKey listener, core::EventListener handler, bool useCapture,
                               bool registerIt) {
  if (!dispatcher) return;
  // Subscribing comes before the duplicate check, so a repeated call reaches the dispatcher again
  // although the record stays single. The capture flag is kept in the record only and is not
  // passed on.
  if (registerIt && handler) dispatcher->addEventListener(type, listener, std::move(handler));
  auto record = std::find_if(listeners_.begin(), listeners_.end(),
                             [&](const ListenerRecord& r) { return r.dispatcher.lock() == dispatcher; });
  if (record == listeners_.end()) record = listeners_.insert(listeners_.end(), ListenerRecord{dispatcher, {}});
  auto& pairs = record->byType[type];
  // The flag is part of the identity: one listener added with false and then with true makes two
  // entries, and removing one leaves the other.
  const std::pair<core::ListenerKey, bool> entry{listener, useCapture};
  if (std::find(pairs.begin(), pairs.end(), entry) == pairs.end()) pairs.push_back(entry);
}

void Janitor::removeEventListener(const std::shared_ptr<core::EventDispatcher>& dispatcher, const std::string& type,
                                  core::ListenerKey listener, bool useCapture, bool unregisterIt) {
  if (!dispatcher) return;
  if (unregisterIt) dispatcher->removeEventListener(type, listener);
  for (auto& record : listeners_) {
    if (record.dispatcher.lock() != dispatcher) continue;
    auto found = record.byType.find(type);
    if (found == record.byType.end()) return;
    auto& pairs = found->second;
    const auto it = std::find(pairs.begin(), pairs.end(), std::pair<core::ListenerKey, bool>{listener, useCapture});
    if (it != pairs.end()) pairs.erase(it);
    // Adding looks for an existing record first, so a living dispatcher has one record and the
    // search can stop here.
    return;
  }
}

void Janitor::cleanUpEventListeners() {
  for (auto& record : listeners_) {
    const auto dispatcher = record.dispatcher.lock();
    for (auto& entry : record.byType) {
      const std::string& type = entry.first;
      auto& pairs = entry.second;
      while (!pairs.empty()) {
        const core::ListenerKey listener = pairs.back().first;
        // The pair leaves the list before the dispatcher is called, so the loop moves on even when
        // unsubscribing throws. Pairs of a dead dispatcher are simply discarded.
        pairs.pop_back();
        if (dispatcher) attempt([&] { dispatcher->removeEventListener(type, listener); });
      }
    }
  }
  std::erase_if(listeners_, [](const ListenerRecord& r) { return r.dispatcher.expired(); });
}

std::size_t Janitor::recordedListeners(const core::EventDispatcher* dispatcher, const std::string& type) const {
  for (const auto& record : listeners_) {
    if (record.dispatcher.lock().get() != dispatcher) continue;
    const auto found = record.byType.find(type);
    return found == record.byType.end() ? 0 : found->second.size();
  }
  return 0;
}

}  // namespace game
