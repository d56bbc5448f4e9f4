#include "game/AreYouSurePopup.h"

#include <memory>
#include <stdexcept>

#include "display/Engine.h"
#include "game/ClassicArt.h"
#include "game/MainProject.h"
#include "game/PopupBox.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/SimulatorButton.h"
#include "game/utils/SoundLoopInstance.h"
#include "vector/MovieClip.h"
#include "vector/RequiredPart.h"
#include "vector/Stage.h"
#include "vector/TextField.h"

namespace game {

namespace {

vec::MovieClipPtr box;
AreYouSurePopup::ResultCallback resultCallback;
// Identity of the popup's click listeners.
const char clickKey = 0;

constexpr const char* symbol = "MessageBoxPopup";

vec::DisplayObjectPtr part(const char* name) { return vec::requiredPart(*box, symbol, name); }

void setGpuTouch(bool on) {
  if (MainProject::gpuEngine) MainProject::gpuEngine->setTouchable(on);
}

}  // namespace

void AreYouSurePopup::show(const std::string& question, ResultCallback callback) {
  if (shown) return;
  if (!AssetsManager::realStage) throw std::logic_error("a question before the classic stage is set up");
  // The box is made first, so that art that cannot be read leaves no half-open question.
  box = ClassicArt::create(symbol);
  placePopupBox(*box, symbol);
  const auto yes = part("yes_btn");
  const auto no = part("no_btn");
  auto* title = dynamic_cast<vec::TextField*>(part("title_txt").get());
  if (!title) throw std::runtime_error("MessageBoxPopup art: title_txt is no text field");

  setGpuTouch(false);
  shown = true;
  resultCallback = std::move(callback);
  SimulatorButton::attach(yes);
  SimulatorButton::attach(no);
  title->setText(question);

  AssetsManager::realStage->addChild(box);
  yes->addEventListener("click", &clickKey, [](core::Event&) { answer(true); });
  no->addEventListener("click", &clickKey, [](core::Event&) { answer(false); });
}

void AreYouSurePopup::answer(bool yes) {
  SoundLoopInstance::playOnce("soundfx1");
  // Keeps the box until the end of the call: its buttons are dispatching.
  const auto closing = std::move(box);
  closing->removeFromParent();
  closing->getChildByName("yes_btn")->removeEventListener("click", &clickKey);
  closing->getChildByName("no_btn")->removeEventListener("click", &clickKey);
  shown = false;
  setGpuTouch(true);
  // Cleared before the call, so that the callback may ask a new question.
  const ResultCallback callback = std::move(resultCallback);
  resultCallback = nullptr;
  if (callback) callback(yes);
}

}  // namespace game
