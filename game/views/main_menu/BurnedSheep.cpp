/*
 * Assembles a sheep from separately textured parts and plays keyframe tracks on them. The
 * constructor loads the tracks, wraps each picture in a sprite and fixes the parts that have no
 * track. From then on a frame listener places the moving parts from one shared index, so they stay
 * in step with each other.
 */
#include "game/views/main_menu/BurnedSheep.h"

#include <memory>

#include "display/Image.h"
#include "game/assets/AssetsManager.h"
#include "game/views/main_menu/BurnedSheepTracks.h"

namespace game {

BurnedSheep::BurnedSheep() {
  namespace tracks = burned_sheep_tracks;
  eye2Array = tracks::eye2Track();
  eye1Array = tracks::eye1Track();
  hand1Array = tracks::hand1Track();
  hand2Array = tracks::hand2Track();
  mouthArray = tracks::mouthTrack();
  headArray = tracks::headTrack();
  smokeArray = tracks::smokeTrack();

  leg1 = getPart("sheep6leg1");
  leg2 = getPart("sheep6leg2");
  body = getPart("sheep6body");
  smoke = getPart("sheepSmoke");
  head = getPart("head6");
  mouth = getPart("sheep6mouth");
  hand1 = getPart("sheep6arm1");
  hand2 = getPart("sheep6arm2");
  eye1 = getPart("sheep6eye1");
  eye2 = getPart("sheep6eye2");

  // Body and legs have no track, so they are placed once here; the other parts get their positions
  // from the records.
  const double ratio = AssetsManager::mainMenuRatio;
  body->setX(27.1 * ratio);
  body->setY(50.9 * ratio);
  leg1->setX(22.5 * ratio);
  leg1->setY(107.6 * ratio);
  leg2->setX(48.45 * ratio);
  leg2->setY(106.05 * ratio);

  // Children added later are drawn over earlier ones, so the legs lie behind the body and the eyes
  // come out on top.
  for (const gpu::SpritePtr& part : {leg1, leg2, body, smoke, head, mouth, hand1, hand2, eye1, eye2}) addChild(part);

  // Applies record 0 at once, so the moving parts are in place before the first frame event.
  handleEnterFrame();
  addFrameListener(this, [this] { handleEnterFrame(); });
}

gpu::SpritePtr BurnedSheep::getPart(const std::string& name, std::optional<double> x, std::optional<double> y) {
  auto image = std::make_shared<gpu::Image>(AssetsManager::getInstance().getTexture(name));
  // Centred exactly, unsnapped, so the tracks turn and scale the part about its middle.
  image->setX(x.value_or(-image->width() / 2));
  image->setY(y.value_or(-image->height() / 2));
  auto part = std::make_shared<gpu::Sprite>();
  part->addChild(image);
  return part;
}

void BurnedSheep::handleEnterFrame() {
  // Wraps on the smoke's length for all seven: record 319 is never shown.
  if (index1 >= smokeArray.size() - 1) index1 = 0;
  placeObj(*smoke, smokeArray[index1]);
  placeObj(*head, headArray[index1]);
  placeObj(*mouth, mouthArray[index1]);
  placeObj(*hand1, hand1Array[index1]);
  placeObj(*hand2, hand2Array[index1]);
  placeObj(*eye1, eye1Array[index1]);
  placeObj(*eye2, eye2Array[index1]);
  // The increment below also follows the reset, so the count cycles 1, 2, 3 and the index advances
  // on every third frame event; the new record shows on the next one.
  if (frameBuffer >= 3) {
    index1 += 1;
    frameBuffer = 0;
  }
  frameBuffer += 1;
}

void BurnedSheep::placeObj(gpu::DisplayObject& part, const FrameRecord& record) {
  // Read at every step: the textures are drawn at this ratio, so only positions scale.
  applyFrameRecord(record, *this, &part, AssetsManager::mainMenuRatio, true);
}

}  // namespace game
