#include "game/views/engine/TimeClass.h"

#include <cmath>
#include <sstream>

#include "core/Loop.h"

namespace game {

namespace {

std::string twoDigits(double value) {
  std::ostringstream text;
  if (value < 10) text << '0';
  text << value;
  return text.str();
}

}  // namespace

double TimeClass::now() { return core::Loop::current().nowMillis(); }

void TimeClass::setCountdownFrom(double minutes, double seconds) {
  TimeOfDay length;
  length.hours = std::floor(minutes / 60);
  length.minutes = minutes - length.hours * 60;
  length.seconds = seconds;
  startCountdownFromEx(length);
  elapsedTime = 0;
}

void TimeClass::startCountdownFromEx(const TimeOfDay& length) {
  startReference = now();
  originalCountdownReference = length;
  paused = false;
  addFrameListener(this, [this] { step(); });
  secondsToReach = length.totalSeconds();
}

double TimeClass::millisSinceStart() const { return startReference ? now() - *startReference : 0; }

double TimeClass::getTimeLeft() const {
  const double since = millisSinceStart();
  if (since < 0) throw ClockBehindStart();
  // Halves round up: 499 ms counts as 0 s, 500 ms as 1 s.
  const double roundedSeconds = std::floor(since / 1000 + 0.5);
  const double left = secondsToReach - roundedSeconds;
  return left < 0 ? 0 : left;
}

std::string TimeClass::getFormatedTime() const {
  const double t = getTimeLeft();
  const double hours = std::floor(t / (60 * 60));
  const double minutes = std::floor((t - 60 * 60 * hours) / 60);
  const double seconds = t - 60 * 60 * hours - 60 * minutes;
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

double TimeClass::getPercentTime() const { return getTimeLeft() / originalCountdownReference.totalSeconds(); }

void TimeClass::pause() {
  if (!startReference) return;
  // Read first: a clock behind the start throws before anything changes.
  const double left = getTimeLeft();
  elapsedTime += millisSinceStart();
  sincePausedTimeLeft = left;
  stop();
  paused = true;
}

void TimeClass::resume() {
  if (!paused) return;
  paused = false;
  addFrameListener(this, [this] { step(); });
  secondsToReach = sincePausedTimeLeft;
  startReference = now();
}

double TimeClass::getElapsedTime() const { return elapsedTime + millisSinceStart(); }

void TimeClass::increeseTiemLimit(double seconds) {
  secondsToReach += seconds;
  // The resume replaces secondsToReach with the time saved at the pause,
  // so a bonus that lands meanwhile must go there too.
  if (paused) sincePausedTimeLeft += seconds;
}

void TimeClass::stop() { removeFrameListener(this); }

void TimeClass::step() {
  try {
    dispatchEventWith(TIME_TICKING);
    if (getTimeLeft() == 0) {
      // Stopped before the event, so that a listener that sets a new
      // countdown keeps it.
      stop();
      dispatchEventWith(TIME_FINISHED);
    }
  } catch (const ClockBehindStart&) {
    // The frame goes on; the countdown waits until the clock passes the start.
  }
}

}  // namespace game
