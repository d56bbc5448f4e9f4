#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Signal.h"

namespace core {

class EventDispatcher;

// An event by type string. Displays derive richer events from it (touches,
// mouse) and do their own bubbling by dispatching on each ancestor in turn.
struct Event {
  explicit Event(std::string t, bool bubbling = false) : type(std::move(t)), bubbles(bubbling) {}
  virtual ~Event() = default;

  std::string type;
  bool bubbles = false;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;
  bool propagationStopped = false;
  bool defaultPrevented = false;

  void stopPropagation() { propagationStopped = true; }
  void preventDefault() { defaultPrevented = true; }
};

using EventListener = std::function<void(Event&)>;

// Listeners by event type, each under a key: subscribing the same key twice
// keeps one subscription. Dispatch walks a snapshot, so listeners may remove
// themselves or others while it runs; removed ones are not called after.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  // A listener may destroy the dispatcher mid-dispatch; the rest of that
  // dispatch then calls no one.
  virtual ~EventDispatcher() { removeAllEventListeners(); }

  void addEventListener(const std::string& type, ListenerKey key, EventListener listener);
  void removeEventListener(const std::string& type, ListenerKey key);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  bool hasEventListener(const std::string& type, ListenerKey key) const;

  // Calls this object's listeners of event.type; sets target when unset.
  void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false);

 private:
  struct Entry {
    ListenerKey key;
    EventListener listener;
    bool alive = true;
  };
  std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

}  // namespace core
