#include "game/views/BasicView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace game {

std::string_view BasicView::className() const {
  // Demangled once a class: the figures ask every frame.
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_index type(typeid(*this));
  auto found = names.find(type);
  if (found == names.end()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    found = names.emplace(type, std::move(name)).first;
  }
  return found->second;
}

void BasicView::completeLoad() {
  loaded = true;
  // A copy: a listener may drop the last other reference to this screen.
  const auto self = std::static_pointer_cast<BasicView>(shared_from_this());
  onLoadComplete.dispatch(self);
}

}  // namespace game
