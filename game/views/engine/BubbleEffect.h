#pragma once

#include <memory>
#include <string>

#include "core/Signal.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Touch.h"
#include "game/views/engine/BubbleBonus.h"
#include "game/views/engine/bonuses/BasicBonus.h"

namespace game {

// A bonus bubble: it rises from the bottom of the screen, sways and wobbles,
// and pops when touched, delivering its bonus through onBubbleClicked on the
// seventh frame after the touch. A bubble that leaves the top first raises
// onBubbleFinished instead. The caller adds it at its screen's origin.
// Needs the play-view set ("bubble" and the bonus icon).
class BubbleEffect : public gpu::Sprite {
 public:
  static constexpr double bubbleMoveSpeed = 4;
  static constexpr unsigned bubbleMaxSize = 200;
  static constexpr unsigned bubbleMinSize = 80;
  static constexpr double bubbleScaleWaveFactor = 1;
  static constexpr double bubbleScaleWaveSpeed = 0.4;
  static constexpr double bubbleXwaveSpeed = 0.03;
  static constexpr unsigned bubbleXwaveFactor = 4;
  // Where bubbles start and end, in design units.
  static constexpr double START_Y = 1500;
  static constexpr double SIDE_MARGIN = 100;
  static constexpr double TOP_LINE = -200;

  explicit BubbleEffect(std::shared_ptr<BasicBonus> bonus);

  // Stops moving and listening, releases the icon and the picture, drops
  // every listener of both signals, and removes itself from its parent with
  // release. Calling it again does nothing more.
  void destroy();

  std::shared_ptr<BasicBonus> targetBonus;
  std::shared_ptr<BubbleBonus> bubbleMain;
  gpu::ImagePtr bonusImage;
  // The one draw that sets the size, the speed and the amplitudes together.
  double rndFactor = 0;
  double xscaleFactor = 0;
  double yscaleFactor = 0;
  double XscaleWaveFactor = 0;
  double YscaleWaveFactor = 0;
  double xWaveFactor = 0;
  bool bubbleClicked = false;
  const std::string bubblePopSound = "popSound";

  core::Signal<std::shared_ptr<BasicBonus>> onBubbleClicked;
  core::Signal<> onBubbleFinished;

 private:
  void handleEnterFrame();
  void handleTouch(const gpu::TouchEvent& event);
  void stopListening();

  // Rise per frame in stage units, and the sway phase.
  double py = 0;
  double px = 0;
  bool destroyed_ = false;
};

}  // namespace game
