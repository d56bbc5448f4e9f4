#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "display/Sprite.h"

namespace game {

// The level countdown: whole seconds down on the loop's monotonic clock,
// stepped by the per-frame event, so it only ticks while it is on stage.
// Raises TIME_TICKING every frame while counting and TIME_FINISHED once when
// the seconds left reach 0; neither carries data.
class TimeClass : public gpu::Sprite {
 public:
  static inline const std::string TIME_TICKING = "time_ticking";
  static inline const std::string TIME_FINISHED = "time_finished";

  // The clock reads earlier than the start of the run.
  class ClockBehindStart : public std::runtime_error {
   public:
    ClockBehindStart() : std::runtime_error("Invalide Combination :: startReference.getTime() > timePast.getTime()") {}
  };

  // A length as hours, minutes and seconds.
  struct TimeOfDay {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double totalSeconds() const { return hours * 60 * 60 + minutes * 60 + seconds; }
  };

  TimeClass() = default;

  // A fresh countdown of minutes * 60 + seconds, from any state.
  void setCountdownFrom(double minutes, double seconds);
  // Whole seconds left, never below 0; throws ClockBehindStart.
  double getTimeLeft() const;
  // "mm:ss" of the seconds left.
  std::string getFormatedTime() const;
  // Seconds left over the set length: above 1 once bonuses lift it.
  double getPercentTime() const;
  void pause();
  // Counts on from the seconds left at the last pause; nothing without one.
  void resume();
  // Play time in milliseconds since the last set, paused stretches left out.
  double getElapsedTime() const;
  void increeseTiemLimit(double seconds);
  // Stops stepping; raises nothing.
  void stop();

  // Seconds to count in the current run.
  double secondsToReach = 0;

 private:
  void startCountdownFromEx(const TimeOfDay& length);
  void step();
  static double now();
  double millisSinceStart() const;

  TimeOfDay originalCountdownReference;
  std::optional<double> startReference;
  double sincePausedTimeLeft = std::numeric_limits<double>::quiet_NaN();
  double elapsedTime = 0;
  bool paused = false;
};

}  // namespace game
