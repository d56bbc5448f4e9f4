#include "game/views/StoryView.h"

#include <stdexcept>
#include <string>

#include "display/Engine.h"
#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SimulatorButton.h"
#include "game/views/ClassicClipLayout.h"
#include "tween/To.h"
#include "vector/RequiredPart.h"
#include "vector/Stage.h"

namespace game {

namespace {

constexpr double fadeSeconds = 0.4;
// The width of the band the story is laid out in, in design units.
constexpr double storyBandWidth = 2048;

constexpr const char* symbol = "StoryAssets";

}  // namespace

void StoryView::onPreActivate() {
  BasicView::onPreActivate();
  // The story covers the whole screen the moment the cross-fade ends.
  if (MainProject::gpuEngine) MainProject::gpuEngine->expectOverlayCover();
}

void StoryView::onActivate() {
  BasicView::onActivate();
  if (!AssetsManager::realStage) throw std::logic_error("the story before the classic stage is set up");
  auto clip = ClassicArt::create(symbol);
  const auto back = vec::requiredPart(*clip, symbol, "back_mc");
  const auto skip = vec::requiredPart(*clip, symbol, "skip_mc");
  const auto next = vec::requiredPart(*clip, symbol, "next_mc");
  std::vector<vec::DisplayObjectPtr> panels;
  for (int i = 1; i <= storySteps; ++i) panels.push_back(vec::requiredPart(*clip, symbol, "story" + std::to_string(i)));

  const double scale = AssetsManager::fitInRatio * MainProject::ASSETS_SCALED;
  const core::Rect stage = AssetsManager::stage();
  const double deviceWidth = stage.width * MainProject::ASSETS_SCALED;
  const double deviceHeight = stage.height * MainProject::ASSETS_SCALED;
  clip->setScaleX(scale);
  clip->setScaleY(scale);
  clip->setX((deviceWidth - storyBandWidth * scale) / 2);
  const core::Rect bounds = clip->getBounds(clip->parent());
  clip->setY(clip->y() + (deviceHeight - bounds.height) / 2 - bounds.y);

  // The classic stage's corner and size in the clip's units.
  const double left = -clip->x() / scale;
  stretchOver(*back, clip.get(), left, -clip->y() / scale, deviceWidth / scale, deviceHeight / scale);
  placeBoundsAt(*skip, clip.get(), left, skip->getBounds(clip.get()).y);
  placeRightEdgeAt(*next, clip.get(), (deviceWidth - clip->x()) / scale);
  skip->addEventListener("click", this, [this](core::Event&) { onSkipClicked(); });
  next->addEventListener("click", this, [this](core::Event&) { onNextClicked(); });
  SimulatorButton::attach(skip);
  SimulatorButton::attach(next);

  stories = std::move(panels);
  for (const auto& panel : stories) panel->setAlpha(0);
  stories.front()->setAlpha(1);
  currentStoryIndex = 0;

  graphicsReference = clip;
  AssetsManager::realStage->addChild(clip);
  // Decoding the song would hold up the story's first frame.
  sound = std::make_unique<SoundLoopInstance>("intro_instrumental", SoundLoopInstance::Load::inBackground);
  sound->play();
}

void StoryView::readArtAhead() {
  // A symbol that cannot be read fails again, with its reason, at the activation.
  artReader_.submit([](const std::atomic<bool>&) {
    ClassicArt::library().load(symbol);
    return media::WorkerQueue::Continuation{};
  });
}

void StoryView::onPreDeactivate() {
  BasicView::onPreDeactivate();
  for (const auto& panel : stories) tween::removeTweens(panel.get());
  stories.clear();
  if (graphicsReference) {
    for (const char* name : {"skip_mc", "next_mc"})
      if (auto button = graphicsReference->childByName(name)) button->removeEventListener("click", this);
    graphicsReference->removeFromParent();
    graphicsReference = nullptr;
  }
  if (sound) sound->stop();
  sound = nullptr;
}

void StoryView::onNextClicked() {
  SoundLoopInstance::playOnce("soundfx1");
  // Past the last panel (a finish the screen switch refused) only the report repeats.
  if (currentStoryIndex < storySteps)
    tween::to(stories[currentStoryIndex], {{"alpha", 0.0}}, {.duration = fadeSeconds});
  ++currentStoryIndex;
  if (currentStoryIndex > storySteps - 1) {
    finish();
    return;
  }
  tween::to(stories[currentStoryIndex], {{"alpha", 1.0}}, {.duration = fadeSeconds, .delay = fadeSeconds});
}

void StoryView::onSkipClicked() {
  finish();
  SoundLoopInstance::playOnce("soundfx1");
}

void StoryView::finish() {
  // A copy: a listener may switch screens and drop this one.
  const auto self = std::static_pointer_cast<BasicView>(shared_from_this());
  onFinish.dispatch(self);
}

}  // namespace game
