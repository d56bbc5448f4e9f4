#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// C++ has no run-time list of a class's members, so a class that wants to be
// described, cloned or copied by name lists its public members itself.
struct MemberDescription {
  enum class Kind { Method, Variable, Constant, Accessor };
  std::string name;
  Kind kind;
  std::function<std::any()> get;              // variables and readable accessors
  std::function<void(const std::any&)> set;   // variables and writable accessors
};

class Describable {
 public:
  virtual ~Describable() = default;
  // The class's public members, its own and inherited.
  virtual std::vector<MemberDescription> describeMembers() = 0;
  // A new object of the same class, made without arguments.
  virtual std::shared_ptr<Describable> makeSibling() const = 0;
};

class Describer {
 public:
  static bool doesFunctionExist(Describable* object, const std::string& name);
  static bool doesVariableExist(Describable* object, const std::string& name);
  static bool doesAccessorExist(Describable* object, const std::string& name);
  static bool doesMemberExist(Describable* object, const std::string& name);
};

}  // namespace game
