/*
 * Builds the result screen from one clip that holds both layouts and shows only the parts that
 * match the victory flag. load wires the three buttons to the screen's signals and puts the clip
 * on the classic stage, and onPreDeactivate takes the listeners and the clip away again. The flag
 * has to be set before load and kept until onActivate, which reads it again to pick the sound.
 */
#include "game/views/WinRetryView.h"

#include <stdexcept>
#include <string>

#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SimulatorButton.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/ClassicClipLayout.h"
#include "vector/RequiredPart.h"
#include "vector/Stage.h"

namespace game {

namespace {

constexpr const char* buttonNames[] = {"nextButton", "tryAgain", "menuButton"};

constexpr const char* symbol = "WinRetryAssets";

}  // namespace

void WinRetryView::load() {
  BasicView::load();
  if (!AssetsManager::realStage) throw std::logic_error("the win/retry screen before the classic stage is set up");
  auto clip = ClassicArt::create(symbol);
  const auto next = vec::requiredPart(*clip, symbol, "nextButton");
  const auto retry = vec::requiredPart(*clip, symbol, "tryAgain");
  const auto menu = vec::requiredPart(*clip, symbol, "menuButton");
  // The four switched parts form two opposite pairs: with victory true, win_mc and nextButton show
  // while loose_mc and tryAgain hide.
  vec::requiredPart(*clip, symbol, "win_mc")->setVisible(victory);
  next->setVisible(victory);
  vec::requiredPart(*clip, symbol, "loose_mc")->setVisible(!victory);
  retry->setVisible(!victory);
  menu->setVisible(true);

  const double scale = AssetsManager::fitInRatio * MainProject::ASSETS_SCALED;
  clip->setScaleX(scale);
  clip->setScaleY(scale);
  const core::Rect stage = AssetsManager::stage();
  centreIn(*clip, stage.width * MainProject::ASSETS_SCALED, stage.height * MainProject::ASSETS_SCALED);

  // Each listener holds a reference to a signal of this view, so it must not outlive the view. The
  // signal goes out before the click sound starts.
  const auto pressed = [](core::Signal<>& signal) {
    return [&signal](core::Event&) {
      signal.dispatch();
      SoundLoopInstance::playOnce("soundfx1");
    };
  };
  next->addEventListener("click", this, pressed(onNextLevel));
  retry->addEventListener("click", this, pressed(onRetry));
  menu->addEventListener("click", this, pressed(onMenu));
  for (const auto& button : {next, retry, menu}) SimulatorButton::attach(button);

  graphicsReference = clip;
  AssetsManager::realStage->addChild(clip);
  completeLoad();
}

void WinRetryView::unload() {
  BasicView::unload();
  loaded = false;
}

void WinRetryView::onActivate() {
  SoundLoopInstance::playOnce(victory ? "soundyouwinfx" : "soundgameoverfx");
  BasicView::onActivate();
}

void WinRetryView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  if (!graphicsReference) return;
  // load keeps no button pointers, so they are looked up again by name; one that is not found is
  // skipped.
  for (const char* name : buttonNames)
    if (auto button = graphicsReference->childByName(name)) button->removeEventListener("click", this);
  graphicsReference->removeFromParent();
  graphicsReference = nullptr;
}

}  // namespace game
