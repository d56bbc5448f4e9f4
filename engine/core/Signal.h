#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Snapshot.h"

namespace core {

// Identity of a listener, so that adding the same listener twice keeps one.
using ListenerKey = const void*;

struct Connection {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A typed observer list. Dispatch walks a snapshot in order of addition:
// a listener added during a dispatch is first called by the next one, and a
// listener removed during a dispatch is not called after its removal. An
// add-once listener is removed before it runs, so it may add itself again.
// dispatchUntil also stops once a listener has made `stop` true, for events
// that a listener can keep from the ones after it.
template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  // A listener may destroy the signal's owner mid-dispatch; the rest of that
  // dispatch then calls no one.
  ~Signal() { removeAll(); }

  Connection add(Slot slot) { return insert(nullptr, std::move(slot), false); }
  Connection addOnce(Slot slot) { return insert(nullptr, std::move(slot), true); }
  // With an owner key: a second add under the same key keeps the first.
  Connection add(ListenerKey owner, Slot slot) { return insert(owner, std::move(slot), false); }
  Connection addOnce(ListenerKey owner, Slot slot) { return insert(owner, std::move(slot), true); }

  // A listener that ignores the payload.
  template <class F>
    requires(sizeof...(Args) > 0 && std::invocable<F> && !std::invocable<F, Args...>)
  Connection add(F f) {
    return add(Slot([f = std::move(f)](Args...) mutable { f(); }));
  }
  template <class F>
    requires(sizeof...(Args) > 0 && std::invocable<F> && !std::invocable<F, Args...>)
  Connection addOnce(F f) {
    return addOnce(Slot([f = std::move(f)](Args...) mutable { f(); }));
  }

  void remove(Connection c) {
    erase([&](const Entry& e) { return e.id == c.id; });
  }
  void remove(ListenerKey owner) {
    if (owner) erase([&](const Entry& e) { return e.owner == owner; });
  }
  void removeAll() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }

  bool has(ListenerKey owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return owner && e->owner == owner; });
  }
  std::size_t numListeners() const { return entries_.size(); }

  void dispatch(Args... args) {
    dispatchUntil([] { return false; }, args...);
  }

  template <class Stop>
  void dispatchUntil(Stop stop, Args... args) {
    Snapshot<std::shared_ptr<Entry>> snapshot(entries_);
    for (const auto& entry : snapshot) {
      if (!entry->alive) continue;
      if (entry->once) remove(Connection{entry->id});
      // Keep the slot alive even if the listener removes itself while running.
      const auto keep = entry;
      keep->slot(args...);
      if (stop()) return;
    }
  }

 private:
  struct Entry {
    uint64_t id;
    ListenerKey owner;
    Slot slot;
    bool once;
    bool alive = true;
  };

  Connection insert(ListenerKey owner, Slot slot, bool once) {
    if (owner) {
      for (const auto& e : entries_)
        if (e->owner == owner) return Connection{e->id};
    }
    auto e = std::make_shared<Entry>(Entry{++lastId_, owner, std::move(slot), once});
    entries_.push_back(e);
    return Connection{e->id};
  }

  template <class Pred>
  void erase(Pred pred) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (pred(**it)) {
        (*it)->alive = false;
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t lastId_ = 0;
};

}  // namespace core
