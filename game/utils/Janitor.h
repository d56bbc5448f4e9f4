#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/Scheduler.h"
#include "media/SoundChannel.h"
#include "vector/DisplayObject.h"

namespace game {

// Gathers what must be stopped or released later (intervals, timeouts, event
// listeners, timers, sound channels, loaders and other connections, and the
// children of a classic container) and ends them in one call. Things that
// can be destroyed elsewhere are held weakly and simply drop out.
class Janitor {
 public:
  explicit Janitor(std::shared_ptr<vec::DisplayObject> target = nullptr) : target_(target) {}

  // Ends whatever the object is doing: close, unload and cancel, each tried
  // on its own where the object has it, each failure ignored.
  template <class T>
  static void cleanUpConnection(T& object) {
    if constexpr (requires { object.close(); }) attempt([&] { object.close(); });
    if constexpr (requires { object.unload(); }) attempt([&] { object.unload(); });
    if constexpr (requires { object.cancel(); }) attempt([&] { object.cancel(); });
  }

  void cleanUp();
  void cleanUpTarget();
  void cleanUpChildren();

  void addIntervalID(core::TimerId id);
  void removeIntervalID(core::TimerId id);
  void cleanUpIntervalIDs();
  void addTimeoutID(core::TimerId id);
  void removeTimeoutID(core::TimerId id);
  void cleanUpTimeoutIDs();

  // Any object with stop().
  template <class T>
    requires requires(T& t) { t.stop(); }
  void addTimer(const std::shared_ptr<T>& timer) {
    add(timers_, timer, [](void* t) { static_cast<T*>(t)->stop(); });
  }
  void removeTimer(const void* timer) { forget(timers_, timer); }
  void cleanUpTimers() { endAll(timers_); }

  void addSoundChannel(const std::shared_ptr<media::SoundChannel>& channel);
  void removeSoundChannel(const media::SoundChannel* channel);
  void cleanUpSoundChannels();

  // Any object; cleanUpConnection applies to it.
  template <class T>
  void addConnection(const std::shared_ptr<T>& connection) {
    add(connections_, connection, [](void* c) { cleanUpConnection(*static_cast<T*>(c)); });
  }
  void removeConnection(const void* connection) { forget(connections_, connection); }
  void cleanUpConnections() { endAll(connections_); }

  // Records (listener, capture) under the dispatcher and type, once; with
  // `registerIt` also subscribes the listener there.
  void addEventListener(const std::shared_ptr<core::EventDispatcher>& dispatcher, const std::string& type,
                        core::ListenerKey listener, core::EventListener handler = {}, bool useCapture = false,
                        bool registerIt = false);
  void removeEventListener(const std::shared_ptr<core::EventDispatcher>& dispatcher, const std::string& type,
                           core::ListenerKey listener, bool useCapture = false, bool unregisterIt = false);
  void cleanUpEventListeners();

  // What is recorded, for callers that inspect it.
  std::size_t recordedListeners(const core::EventDispatcher* dispatcher, const std::string& type) const;

 private:
  struct Held {
    std::weak_ptr<void> object;
    const void* key;
    void (*end)(void*);
  };
  struct ListenerRecord {
    std::weak_ptr<core::EventDispatcher> dispatcher;
    std::map<std::string, std::vector<std::pair<core::ListenerKey, bool>>> byType;
  };

  template <class F>
  static void attempt(F&& f) {
    try {
      f();
    } catch (...) {
      // A clean-up step that fails is skipped; the next one still runs.
    }
  }
  template <class T>
  static void add(std::vector<Held>& list, const std::shared_ptr<T>& object, void (*end)(void*)) {
    if (!object) return;
    // A record whose object is gone may share its address with a new one.
    std::erase_if(list, [](const Held& h) { return h.object.expired(); });
    for (const Held& h : list)
      if (h.key == object.get()) return;
    list.push_back({std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object)),
                    object.get(), end});
  }
  static void forget(std::vector<Held>& list, const void* key);
  static void endAll(std::vector<Held>& list);

  std::vector<std::weak_ptr<media::SoundChannel>> soundChannels_;
  std::vector<ListenerRecord> listeners_;
  std::vector<core::TimerId> intervalIDs_;
  std::vector<core::TimerId> timeoutIDs_;
  std::vector<Held> timers_;
  std::vector<Held> connections_;
  std::weak_ptr<vec::DisplayObject> target_;
};

}  // namespace game
