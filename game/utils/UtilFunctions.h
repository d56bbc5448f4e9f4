#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/utils/Describer.h"

namespace game {

class UtilFunctions {
 public:
  // floor(r * (b - a + 1) + a) for r uniform in [0, 1): for whole a <= b, a
  // whole number from a to b inclusive, each equally likely.
  static double randomFromInterval(double a, double b);
  // A uniform number in [0, 1) from the game's one random source.
  static double random();
  // Replaces that source, so that a test can replay or script the draws;
  // an empty function restores the default generator.
  static void setRandomSource(std::function<double()> source);
  // Restarts the default generator from a seed, so that cuts, scatters and breaks replay exactly.
  static void seed(uint64_t value);
  static void gc() {}
  // False while local midnight at the start of that day (month from 0) is still ahead.
  static bool checkIfDateHasPassed(int year, int month, int day);

  static std::shared_ptr<Describable> newSibling(const Describable* object);
  static std::shared_ptr<Describable> clone(Describable* object, bool skipProperties = false);
  static void copyData(Describable* source, Describable* destination, bool skipProperties = false);
};

}  // namespace game
