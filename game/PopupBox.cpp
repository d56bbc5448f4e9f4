#include "game/PopupBox.h"

#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "vector/RequiredPart.h"

namespace game {

namespace {

// Moves the object so that its bounds in `space` start at (left, top).
void placeBounds(vec::DisplayObject& object, const vec::DisplayObject* space, double left, double top) {
  const core::Rect b = object.getBounds(space);
  object.setX(object.x() + left - b.x);
  object.setY(object.y() + top - b.y);
}

}  // namespace

void placePopupBox(vec::Sprite& box, std::string_view symbol) {
  const vec::DisplayObjectPtr backdrop = vec::requiredPart(box, symbol, "whiteBackground_mc");
  // A 1 x 1 backdrop at the origin does not count in the box's size.
  backdrop->setWidth(1);
  backdrop->setHeight(1);
  placeBounds(*backdrop, &box, 0, 0);

  const double scale = AssetsManager::fitInRatio * MainProject::ASSETS_SCALED;
  box.setScaleX(scale);
  box.setScaleY(scale);
  const core::Rect stage = AssetsManager::stage();
  const double deviceWidth = stage.width * MainProject::ASSETS_SCALED;
  const double deviceHeight = stage.height * MainProject::ASSETS_SCALED;
  // Bounds in the parent's space: the box is not on the stage yet.
  const core::Rect b = box.getBounds(box.parent());
  box.setX(box.x() + (deviceWidth - b.width) / 2 - b.x);
  box.setY(box.y() + (deviceHeight - b.height) / 2 - b.y);

  // The screen's top-left corner and size in the box's own units.
  backdrop->setWidth(stage.width / AssetsManager::fitInRatio);
  backdrop->setHeight(stage.height / AssetsManager::fitInRatio);
  placeBounds(*backdrop, &box, -box.x() / scale, -box.y() / scale);
}

}  // namespace game
