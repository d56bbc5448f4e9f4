#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Signal.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Touch.h"
#include "game/views/BasicView.h"
#include "game/views/maps/Butterfly1.h"
#include "game/views/maps/Butterfly3.h"
#include "game/views/maps/SheepAnimation.h"
#include "game/views/maps/Snow.h"
#include "game/views/maps/SnowManEyes.h"
#include "media/Bitmap.h"
#include "media/WorkerQueue.h"

namespace game {

// The map between levels: the land with its 49 spots along the path, the
// spots already passed marked, and the sheep walking from the previous spot
// to the one of currentMapIndex, which glows under the number of the level
// to play. The "play" button, and after
// the walk a tap anywhere, raise onComplete while the map is the active
// screen. Snow falls in the snowy corner, the snowman blinks and two
// butterflies rest in the meadow. Each load draws the map's own art at
// fitInRatio on a worker thread, then builds the board for the index then
// set and reports its load on a later turn; unload drops a load on its way,
// destroys the scenery and releases every texture the map made.
class MapsView : public BasicView {
 public:
  static constexpr int SPOTS = 49;
  static constexpr double WALK_SECONDS = 1.6;

  // Builds nothing: made before the screen scales are set.
  MapsView() = default;

  void load() override;
  void unload() override;
  void onPreActivate() override;
  void onActivate() override;
  void onPreDeactivate() override;
  void onDeactivate() override;

  // 0-based; 0 after the story, else the level's mapIndex - 1.
  int32_t currentMapIndex = 0;
  core::Signal<> onComplete;

  // The land, its spots and scenery, centred on the stage at fitInRatio.
  std::shared_ptr<gpu::Sprite> board;
  std::vector<gpu::ImagePtr> spots;
  gpu::ImagePtr marker;
  // The level about to be played, on a dark plate above the current spot.
  std::shared_ptr<gpu::Sprite> levelLabel;
  std::shared_ptr<SheepAnimation> walker;
  std::shared_ptr<Snow> snow;
  std::shared_ptr<SnowManEyes> eyes;
  std::shared_ptr<Butterfly1> butterfly1;
  std::shared_ptr<Butterfly3> butterfly3;
  // Named "play".
  gpu::ButtonPtr playButton;
  // The sheep has reached the current spot.
  bool walked = false;
  // From onActivate until onPreDeactivate.
  bool active = false;

 private:
  struct DrawnArt;
  static DrawnArt drawArt(double fit, double pageSide, const std::filesystem::path& snowMaskFile);
  void uploadPage(uint64_t visit, const std::shared_ptr<DrawnArt>& art, std::size_t page);
  void build(const media::BitmapPtr& snowMask);
  gpu::ImagePtr placed(const std::string& name);
  core::Point spotCentre(int index) const;
  void startWalk();
  void onWalkComplete();
  void stepMarker();
  void makeLevelLabel(int index);
  void onTouch(const gpu::TouchEvent& event);
  void complete();

  // The map's textures for this showing, and where each stood in the art (design units).
  std::vector<std::string> textureNames_;
  std::map<std::string, core::Rect> artBounds_;
  bool completed_ = false;
  int markerFrame_ = 0;
  // Tells a load's late arrivals from those of the load under way.
  uint64_t visit_ = 0;
  // Last, so that a drawing under way ends before the screen's members go.
  media::WorkerQueue artWorker_;
};

}  // namespace game
