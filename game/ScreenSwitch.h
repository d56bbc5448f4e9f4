#pragma once

#include <functional>
#include <memory>

#include "core/Scheduler.h"
#include "display/Sprite.h"
#include "game/views/BasicView.h"

namespace game {

// The one way between screens. A screen that is not built is loaded behind
// the loading overlay first; then the old and the new screen cross-fade on
// the root and pass through their lifecycle, and the old one is freed once
// it has faded out. While a switch loads or fades, only the pending
// screen's own load report is admitted; every other request is dropped, so
// overlapping requests always end with exactly one current screen.
class ScreenSwitch {
 public:
  static constexpr double LOAD_DELAY_MILLIS = 100;
  static constexpr double FADE_SECONDS = 0.6;
  // A load that has not reported by then will never report: the run ends.
  static constexpr double LOAD_LIMIT_MILLIS = 60'000;

  explicit ScreenSwitch(gpu::Sprite& root);
  ~ScreenSwitch();
  ScreenSwitch(const ScreenSwitch&) = delete;
  ScreenSwitch& operator=(const ScreenSwitch&) = delete;

  // The pair that shares the menu's content and music: moving between the
  // two keeps both built; leaving the pair unloads the menu, and stops its
  // music through stopMenuMusic.
  void setMenuPair(BasicViewPtr mainMenu, BasicViewPtr selection, std::function<void()> stopMenuMusic);

  // The current screen; it changes only at the end of a cross-fade, or when
  // the start-up sets it.
  BasicViewPtr currentView;
  // The target of the cross-fade under way.
  BasicViewPtr newView;

  // Asks for the target; dropped without a trace unless the current screen
  // is active and no switch is under way, or it is the pending target's load report.
  void showView(const BasicViewPtr& target);
  // A switch is loading or fading.
  bool switching() const { return pending_ != nullptr; }

 private:
  bool admits(const BasicViewPtr& target) const;
  bool inMenuPair(const BasicView* view) const;
  void startLoad(const BasicViewPtr& target);
  void startCrossFade(const BasicViewPtr& target);
  void onFadeOutComplete(const BasicViewPtr& old);
  void onFadeInComplete(const BasicViewPtr& target);

  gpu::Sprite& root_;
  BasicViewPtr mainMenu_;
  BasicViewPtr selection_;
  std::function<void()> stopMenuMusic_;
  // The screen a switch under way leads to; null while idle.
  BasicViewPtr pending_;
  bool loading_ = false;
  core::TimerId loadTimer_ = 0;
  core::TimerId watchdog_ = 0;
  // Real times, for the load and switch figures.
  double switchStartMs_ = 0;
  double loadStartMs_ = 0;
};

}  // namespace game
