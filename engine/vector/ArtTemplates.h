#pragma once

#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "vector/TextField.h"
#include "vector/Timeline.h"
#include "vector/VectorShape.h"

namespace vec {

// Where a part of the art sits in its parent, as authored.
struct Placement {
  std::string name;
  core::Matrix matrix;
  double alpha = 1;
  bool visible = true;
  FilterList filters;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A parsed piece of art that makes display objects. Templates are immutable
// and shared, so that a symbol is parsed once and copied quickly.
class ArtTemplate : public FrameChild {
 public:
  Placement placement;

  DisplayObjectPtr instantiate() const override;
  void carryOver(DisplayObject& object, const FrameChild& previous) const override;
  const std::string& name() const override { return placement.name; }
  void place(DisplayObject& object) const;

 protected:
  virtual DisplayObjectPtr make() const = 0;
};

using ArtTemplatePtr = std::shared_ptr<const ArtTemplate>;

// Outlines drawn by one shape.
class ShapeTemplate : public ArtTemplate {
 public:
  std::vector<VectorShapePtr> shapes;

 protected:
  DisplayObjectPtr make() const override;
};

// A clip: its frames, one frame for a plain group.
class ClipTemplate : public ArtTemplate {
 public:
  TimelinePtr timeline;

  void carryOver(DisplayObject& object, const FrameChild& previous) const override;

 protected:
  DisplayObjectPtr make() const override;
};

// A text field; a static caption is one that sizes itself to its text.
class TextTemplate : public ArtTemplate {
 public:
  TextFormat format;
  std::string text;
  bool autoSize = false;
  double width = 0, height = 0;

  void carryOver(DisplayObject& object, const FrameChild& previous) const override;

 protected:
  DisplayObjectPtr make() const override;
};

// An embedded picture, smoothed, scaled by the placement to its authored size.
class ImageTemplate : public ArtTemplate {
 public:
  media::BitmapPtr bitmap;

  void carryOver(DisplayObject& object, const FrameChild& previous) const override;

 protected:
  DisplayObjectPtr make() const override;
};

}  // namespace vec
