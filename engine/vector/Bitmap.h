#pragma once

#include "media/Bitmap.h"
#include "vector/DisplayObject.h"

namespace vec {

// Shows a media bitmap, one pixel per unit; hit over its whole rectangle.
// Smoothing turns on bilinear filtering when it is drawn scaled or turned.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(media::BitmapPtr data = nullptr, bool smoothing = false);

  const media::BitmapPtr& bitmapData() const { return data_; }
  void setBitmapData(media::BitmapPtr data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on) { set(smoothing_, on); }

  std::optional<Rect> contentBounds() const override;
  void renderContent(const RenderContext& ctx) const override;
  bool hitContent(Point local) const override;

 private:
  media::BitmapPtr data_;
  bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace vec
