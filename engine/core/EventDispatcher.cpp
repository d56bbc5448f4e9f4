/*
 * Keeps listeners in lists by event type and calls them in the order they were added. Entries are
 * shared between the live list and the snapshot a dispatch walks, so removal has two parts:
 * clearing alive, which a running dispatch checks, and erasing from the list, which later
 * dispatches see.
 */
#include "core/EventDispatcher.h"

#include <algorithm>

#include "core/Snapshot.h"

namespace core {

void EventDispatcher::addEventListener(const std::string& type, ListenerKey key, EventListener listener) {
  auto& list = listeners_[type];
  const bool present = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->key == key; });
  // A key already present keeps its first listener; the new one is dropped, not swapped in.
  if (!present) list.push_back(std::make_shared<Entry>(Entry{key, std::move(listener)}));
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerKey key) {
  const auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& list = found->second;
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->key == key) {
      (*it)->alive = false;
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  if (list.empty()) listeners_.erase(found);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  const auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  for (auto& e : found->second) e->alive = false;
  listeners_.erase(found);
}

void EventDispatcher::removeAllEventListeners() {
  // The flags must be cleared before the map is: a dispatch in progress may still hold these
  // entries, and alive is all it looks at.
  for (auto& [type, list] : listeners_)
    for (auto& e : list) e->alive = false;
  listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  const auto found = listeners_.find(type);
  return found != listeners_.end() && !found->second.empty();
}

bool EventDispatcher::hasEventListener(const std::string& type, ListenerKey key) const {
  const auto found = listeners_.find(type);
  if (found == listeners_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(), [&](const auto& e) { return e->key == key; });
}

void EventDispatcher::dispatchEvent(Event& event) {
  // An event passed on from a descendant keeps its original target; only currentTarget changes at
  // each stop.
  if (!event.target) event.target = this;
  event.currentTarget = this;
  const auto found = listeners_.find(event.type);
  if (found == listeners_.end()) return;
  // The snapshot's shared pointers keep a listener's function alive while it runs, even if it
  // removes itself. The loop below touches no member, so it also survives the dispatcher's
  // destruction.
  Snapshot<std::shared_ptr<Entry>> snapshot(found->second);
  for (const auto& entry : snapshot) {
    if (entry->alive) entry->listener(event);
  }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles) {
  Event event(type, bubbles);
  dispatchEvent(event);
}

}  // namespace core
