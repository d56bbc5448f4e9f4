/*
 * Lays out a fixed strip of clouds from a table, all the images sharing one texture. The
 * constructor does all the work, and nothing here moves the clouds afterwards.
 */
#include "game/views/main_menu/parts/Clouds.h"

#include <memory>

#include "display/Image.h"
#include "game/assets/AssetsManager.h"

namespace game {

// Row order decides which cloud covers which, so the rows need not run by x: the last stands at
// 3822.5, left of the one before it. The count is part of the type, and a row removed without
// lowering 14 leaves a zero-filled entry, a cloud of scale 0.
const std::array<Clouds::Placement, 14> Clouds::PLACEMENTS = {{
    {0.5, 35, 0.2586822509765625, 0.2586822509765625},
    {436.8, 115.75, 0.3843536376953125, 0.3843536376953125},
    {501.8, 163, 0.2648162841796875, 0.2648162841796875},
    {924.9, 69.85, 1, 1},
    {1172.95, 321.65, 0.3871917724609375, 0.3871917724609375},
    {1767.85, 51.75, 0.2024993896484375, 0.2558746337890625},
    {1824.75, 0, 0.7517242431640625, 0.8027496337890625},
    {2054.75, 34.55, 0.262237548828125, 0.262237548828125},
    {2490.45, 116.4, 0.3616790771484375, 0.3616790771484375},
    {2553.4, 163, 0.2541656494140625, 0.2541656494140625},
    {2979.75, 68.9, 1, 1},
    {3228, 321.65, 0.3718414306640625, 0.3718414306640625},
    {3878, 0, 0.7473297119140625, 0.7473297119140625},
    {3822.5, 52.85, 0.1955413818359375, 0.24212646484375},
}};

Clouds::Clouds() {
  const gpu::TexturePtr texture = AssetsManager::getInstance().getTexture("cloudSky");
  const double ratio = AssetsManager::mainMenuRatio;
  for (const Placement& row : PLACEMENTS) {
    auto cloud = std::make_shared<gpu::Image>(texture);
    cloud->setX(row.x * ratio);
    cloud->setY(row.y * ratio);
    cloud->setScaleX(row.scaleX);
    cloud->setScaleY(row.scaleY);
    addChild(cloud);
  }
}

}  // namespace game
