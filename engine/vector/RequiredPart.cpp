/*
 * Looks up a direct child by name and turns a missing one into an exception, so callers never get
 * null.
 */
#include "vector/RequiredPart.h"

#include <stdexcept>
#include <string>

namespace vec {

DisplayObjectPtr requiredPart(const Sprite& clip, std::string_view symbol, std::string_view part) {
  DisplayObjectPtr found = clip.childByName(part);
  if (!found) throw std::runtime_error("art " + std::string(symbol) + " has no part named " + std::string(part));
  return found;
}

}  // namespace vec
