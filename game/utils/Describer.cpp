/*
 * Answers by-name questions about an object's members: each public query passes a member kind to
 * one shared helper, which asks the object for its list at the time of the call and scans it for
 * an exact match of kind and name. A null object answers false.
 */
#include "game/utils/Describer.h"

#include <algorithm>

namespace game {

namespace {
bool has(Describable* object, const std::string& name, MemberDescription::Kind kind) {
  if (!object) return false;
  const auto members = object->describeMembers();
  return std::any_of(members.begin(), members.end(),
                     [&](const MemberDescription& m) { return m.kind == kind && m.name == name; });
}
}  // namespace

bool Describer::doesFunctionExist(Describable* object, const std::string& name) {
  return has(object, name, MemberDescription::Kind::Method);
}

bool Describer::doesVariableExist(Describable* object, const std::string& name) {
  return has(object, name, MemberDescription::Kind::Variable);
}

bool Describer::doesAccessorExist(Describable* object, const std::string& name) {
  return has(object, name, MemberDescription::Kind::Accessor);
}

// A name listed only as a Constant gives false, because that kind is not asked for here.
bool Describer::doesMemberExist(Describable* object, const std::string& name) {
  return doesFunctionExist(object, name) || doesAccessorExist(object, name) || doesVariableExist(object, name);
}

}  // namespace game
