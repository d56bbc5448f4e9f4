#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tween/Juggler.h"

namespace tween {

// An object whose numeric properties are reached by name.
template <class T>
concept NamedProperties = requires(T& object, const T& constObject, const std::string& name, double value) {
  { constObject.tweenProperty(name) } -> std::convertible_to<double>;
  object.setTweenProperty(name, value);
};

using Targets = std::vector<std::pair<std::string, double>>;

// Tweens the named properties of object to their targets, e.g.
// tween::to(sprite, {{"alpha", 0.0}}, {.duration = 0.6}). Returns 0 for a null object.
template <NamedProperties T>
TweenId to(Juggler& juggler, const std::shared_ptr<T>& object, const Targets& targets, Options options) {
  if (!object) return 0;
  T* raw = object.get();
  std::vector<Property> properties;
  properties.reserve(targets.size());
  for (const auto& target : targets) {
    const std::string& name = target.first;
    const double value = target.second;
    // Read once here, so that a name the object does not know fails at the call.
    static_cast<void>(raw->tweenProperty(name));
    properties.push_back({name, [raw, name] { return static_cast<double>(raw->tweenProperty(name)); },
                          [raw, name](double v) { raw->setTweenProperty(name, v); }, value});
  }
  return juggler.add(raw, object, std::move(properties), std::move(options));
}

template <NamedProperties T>
TweenId to(const std::shared_ptr<T>& object, const Targets& targets, Options options) {
  return to(Juggler::current(), object, targets, std::move(options));
}

// Drops every tween of the object on the current juggler, without callbacks.
inline void removeTweens(const void* object) {
  if (Juggler::exists()) Juggler::current().removeTweens(object);
}

}  // namespace tween
