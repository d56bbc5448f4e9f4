/*
 * Supplies the game's random numbers, compares a calendar day with the clock and copies described
 * objects member by member. Every draw goes through random(), which asks an installed source first
 * and falls back on the default engine; both live in function-local statics built on first use.
 * clone() makes a sibling and hands it to copyData(), which pairs members by kind and name.
 */
#include "game/utils/UtilFunctions.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <utility>

namespace game {

namespace {

std::function<double()>& randomSource() {
  static std::function<double()> source;
  return source;
}

std::mt19937_64& generator() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

}  // namespace

double UtilFunctions::random() {
  if (const auto& source = randomSource()) return source();
  // Reached only with no source installed, so seed() has no effect on the draws while one is.
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

void UtilFunctions::seed(uint64_t value) { generator().seed(value); }

void UtilFunctions::setRandomSource(std::function<double()> source) { randomSource() = std::move(source); }

// With a = 1 and b = 3, a draw of 0.5 gives floor(0.5 * 3 + 1) = 2 and a draw of 0.99 gives
// floor(3.97) = 3.
double UtilFunctions::randomFromInterval(double a, double b) { return std::floor(random() * (b - a + 1) + a); }

bool UtilFunctions::checkIfDateHasPassed(int year, int month, int day) {
  std::tm midnight{};
  midnight.tm_year = year - 1900;
  midnight.tm_mon = month;
  midnight.tm_mday = day;
  // A negative value leaves it to mktime to work out whether daylight saving applies that day.
  midnight.tm_isdst = -1;
  const std::time_t start = std::mktime(&midnight);
  return start <= std::time(nullptr);
}

std::shared_ptr<Describable> UtilFunctions::newSibling(const Describable* object) {
  if (!object) return nullptr;
  try {
    return object->makeSibling();
  } catch (...) {
    return nullptr;
  }
}

std::shared_ptr<Describable> UtilFunctions::clone(Describable* object, bool skipProperties) {
  auto sibling = newSibling(object);
  if (sibling) copyData(object, sibling.get(), skipProperties);
  return sibling;
}

void UtilFunctions::copyData(Describable* source, Describable* destination, bool skipProperties) {
  if (!source || !destination) return;
  auto from = source->describeMembers();
  auto to = destination->describeMembers();
  auto copyKind = [&](MemberDescription::Kind kind) {
    for (const auto& m : from) {
      if (m.kind != kind || !m.get) continue;
      for (const auto& target : to) {
        if (target.kind != kind || target.name != m.name || !target.set) continue;
        target.set(m.get());
      }
    }
  };
  try {
    // Variables go first, so an accessor's setter runs on an object whose variables are already
    // copied.
    copyKind(MemberDescription::Kind::Variable);
    if (!skipProperties) copyKind(MemberDescription::Kind::Accessor);
  } catch (...) {
    // The first failure ends the copying; what was copied stays.
  }
}

}  // namespace game
