#include "vector/ArtTemplates.h"

#include "vector/Bitmap.h"
#include "vector/MovieClip.h"
#include "vector/Shape.h"

namespace vec {

DisplayObjectPtr ArtTemplate::instantiate() const {
  DisplayObjectPtr object = make();
  if (!object) return object;
  place(*object);
  // Parts without a name are drawing only, as in the editor: a press on a
  // button's caption or plate goes to the button, so press and release on
  // different parts of it still make a click.
  object->setMouseEnabled(!placement.name.empty());
  return object;
}

void ArtTemplate::place(DisplayObject& object) const {
  object.setName(placement.name);
  object.setLocalMatrix(placement.matrix);
  object.setAlpha(placement.alpha);
  object.setVisible(placement.visible);
  object.setFilters(placement.filters);
}

void ArtTemplate::carryOver(DisplayObject& object, const FrameChild& previous) const {
  const auto* before = dynamic_cast<const ArtTemplate*>(&previous);
  if (!before || !(before->placement == placement)) place(object);
}

void ClipTemplate::carryOver(DisplayObject& object, const FrameChild& previous) const {
  ArtTemplate::carryOver(object, previous);
  if (auto* clip = dynamic_cast<MovieClip*>(&object)) clip->setTimeline(timeline);
}

// What the two frames author alike stays as code left it, such as the text it set.
void TextTemplate::carryOver(DisplayObject& object, const FrameChild& previous) const {
  ArtTemplate::carryOver(object, previous);
  auto* field = dynamic_cast<TextField*>(&object);
  if (!field) return;
  const auto* before = dynamic_cast<const TextTemplate*>(&previous);
  if (!before || before->format != format) field->setTextFormat(format);
  if (!before || before->width != width || before->height != height) field->setFieldSize(width, height);
  if (!before || before->autoSize != autoSize)
    field->setAutoSize(autoSize ? TextField::AutoSize::Left : TextField::AutoSize::None);
  if (!before || before->text != text) field->setText(text);
}

void ImageTemplate::carryOver(DisplayObject& object, const FrameChild& previous) const {
  ArtTemplate::carryOver(object, previous);
  auto* shown = dynamic_cast<Bitmap*>(&object);
  const auto* before = dynamic_cast<const ImageTemplate*>(&previous);
  if (shown && (!before || before->bitmap != bitmap)) shown->setBitmapData(bitmap);
}

DisplayObjectPtr ShapeTemplate::make() const {
  auto shape = std::make_shared<Shape>();
  for (const auto& s : shapes) shape->graphics().addShape(s);
  return shape;
}

DisplayObjectPtr ClipTemplate::make() const { return std::make_shared<MovieClip>(timeline); }

DisplayObjectPtr TextTemplate::make() const {
  auto field = std::make_shared<TextField>();
  field->setTextFormat(format);
  field->setMultiline(true);
  field->setFieldSize(width, height);
  if (autoSize) field->setAutoSize(TextField::AutoSize::Left);
  field->setText(text);
  return field;
}

DisplayObjectPtr ImageTemplate::make() const { return std::make_shared<Bitmap>(bitmap, true); }

}  // namespace vec
