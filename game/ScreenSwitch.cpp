/*
 * Takes the game from one screen to another in one or two phases. showView filters requests
 * through admits, then either loads the target behind the loading box, whose completion calls
 * showView again, or cross-fades at once. pending_ is set for the whole switch and loading_ for
 * its first phase only. currentView remains the old screen until the fade-in ends.
 */
#include "game/ScreenSwitch.h"

#include <string>
#include <utility>

#include "core/Faults.h"
#include "core/Heap.h"
#include "core/LoadTimes.h"
#include "core/Loop.h"
#include "game/LoadingBoxPopup.h"
#include "tween/To.h"

namespace game {

namespace {
std::string nameOf(const BasicView& view) { return view.name().empty() ? "a screen" : view.name(); }

// The screen's opacity to `to` in the cross-fade's time.
void fade(const BasicViewPtr& view, double to, std::function<void()> done) {
  tween::to(view, {{"alpha", to}}, {.duration = ScreenSwitch::FADE_SECONDS, .onComplete = std::move(done)});
}
}  // namespace

ScreenSwitch::ScreenSwitch(gpu::Sprite& root) : root_(root) {}

// The timers and the load signal hold callbacks into this object, so they are detached before it
// goes.
ScreenSwitch::~ScreenSwitch() {
  core::clearTimeout(loadTimer_);
  core::clearTimeout(watchdog_);
  if (pending_) pending_->onLoadComplete.remove(this);
}

void ScreenSwitch::setMenuPair(BasicViewPtr mainMenu, BasicViewPtr selection, std::function<void()> stopMenuMusic) {
  mainMenu_ = std::move(mainMenu);
  selection_ = std::move(selection);
  stopMenuMusic_ = std::move(stopMenuMusic);
}

bool ScreenSwitch::inMenuPair(const BasicView* view) const {
  return view && (view == mainMenu_.get() || view == selection_.get());
}

bool ScreenSwitch::admits(const BasicViewPtr& target) const {
  if (!target || !currentView) return false;
  if (!pending_) return currentView->lastAction == "Activate";
  // The pending screen reporting its load; anything else waits for nobody.
  return loading_ && target == pending_ && target->loaded && currentView->lastAction == "PreDeactivate";
}

void ScreenSwitch::showView(const BasicViewPtr& target) {
  if (!admits(target)) return;
  // The test on pending_ stops the music when the request is made, and not a second time when the
  // load reports.
  if (!pending_ && inMenuPair(currentView.get()) && !inMenuPair(target.get()) && stopMenuMusic_) stopMenuMusic_();

  if (!target->loaded) {
    startLoad(target);
    return;
  }
  if (target == currentView) return;
  startCrossFade(target);
}

void ScreenSwitch::startLoad(const BasicViewPtr& target) {
  switchStartMs_ = core::LoadTimes::nowMillis();
  pending_ = target;
  loading_ = true;
  target->onLoadComplete.addOnce(this, [this](const BasicViewPtr& view) { showView(view); });
  LoadingBoxPopup::show();
  // admits expects "PreDeactivate" as the current screen's last action when the load reports, so
  // this has to come before the load starts.
  currentView->onPreDeactivate();
  loadTimer_ = core::setTimeout(
      [this, target] {
        loadTimer_ = 0;
        // What the last screens left freed goes back before this load adds its peak.
        core::releaseFreedHeap();
        loadStartMs_ = core::LoadTimes::nowMillis();
        try {
          target->load();
        } catch (const std::exception& e) {
          throw core::FatalFault("loading " + nameOf(*target) + " failed: " + e.what());
        }
      },
      LOAD_DELAY_MILLIS);
  watchdog_ = core::setTimeout(
      [target] { throw core::FatalFault(nameOf(*target) + " never finished loading"); }, LOAD_LIMIT_MILLIS);
}

void ScreenSwitch::startCrossFade(const BasicViewPtr& target) {
  const double now = core::LoadTimes::nowMillis();
  // After a load, the switch time keeps running from the request; without one it starts here.
  if (loading_) core::LoadTimes::report(target->className(), now - loadStartMs_);
  else switchStartMs_ = now;
  core::clearTimeout(watchdog_);
  watchdog_ = 0;
  pending_ = target;
  loading_ = false;
  newView = target;
  LoadingBoxPopup::hide();
  const BasicViewPtr old = currentView;
  // Made transparent before it joins the tree, so that it cannot show at full opacity before the
  // fade.
  target->setAlpha(0);
  root_.addChild(target);
  // A switch that loaded has already done this in startLoad.
  if (old->lastAction != "PreDeactivate") old->onPreDeactivate();
  target->onPreActivate();
  // The old screen's tween first, so that its completion runs first when both end together.
  fade(old, 0, [this, old] { onFadeOutComplete(old); });
  fade(target, 1, [this, target] { onFadeInComplete(target); });
}

void ScreenSwitch::onFadeOutComplete(const BasicViewPtr& old) {
  old->onDeactivate();
  old->removeFromParent();
  // The pair's content is held by the menu: going from the menu to the selection keeps it, while
  // going from the selection to a map unloads mainMenu_ and not the selection. newView is compared
  // because currentView is still the old screen.
  const bool leavesMenuPair = (old == mainMenu_ && newView != selection_) || (old == selection_ && newView != mainMenu_);
  if (leavesMenuPair && mainMenu_) mainMenu_->unload();
  if (!inMenuPair(old.get())) old->unload();
  core::releaseFreedHeap();
}

void ScreenSwitch::onFadeInComplete(const BasicViewPtr& target) {
  core::LoadTimes::report("switch-to-" + std::string(target->className()), core::LoadTimes::nowMillis() - switchStartMs_);
  target->onActivate();
  // onActivate has run by now with pending_ still set, so a request made inside it is dropped;
  // clearing pending_ opens the switch again.
  currentView = target;
  pending_ = nullptr;
}

}  // namespace game
