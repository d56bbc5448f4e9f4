#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A numeric property of a display object that tweens reach by name.
template <class Object>
struct TweenableProperty {
  std::string_view name;
  double (Object::*get)() const;
  void (Object::*set)(double);
};

// The same names on both display trees, each in its own tree's units:
// "x", "y", "scaleX", "scaleY", "rotation", "alpha", "width", "height".
// Throws std::invalid_argument for any other name, naming it and `tree`.
template <class Object>
const TweenableProperty<Object>& tweenableProperty(std::string_view name, std::string_view tree) {
  static constexpr TweenableProperty<Object> all[] = {
      {"x", &Object::x, &Object::setX},
      {"y", &Object::y, &Object::setY},
      {"scaleX", &Object::scaleX, &Object::setScaleX},
      {"scaleY", &Object::scaleY, &Object::setScaleY},
      {"rotation", &Object::rotation, &Object::setRotation},
      {"alpha", &Object::alpha, &Object::setAlpha},
      {"width", &Object::width, &Object::setWidth},
      {"height", &Object::height, &Object::setHeight},
  };
  for (const auto& property : all)
    if (property.name == name) return property;
  throw std::invalid_argument("no tweenable property \"" + std::string(name) + "\" on a " + std::string(tree) +
                              " display object");
}

}  // namespace core
