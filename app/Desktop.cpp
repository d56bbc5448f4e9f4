/*
 * Fits the game to a desktop: it chooses between a window and the whole screen, works out the
 * window's size, hands the window its icon, and words the complaint when the assets directory
 * cannot be used. The icon and the complaint both find their files through the one AppStorage
 * instance.
 */
#include "Desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "media/ImageFile.h"
#include "platform/AppStorage.h"

namespace app::desktop {

namespace {
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 800;
constexpr double ROOM = 0.9;
}  // namespace

plat::Window::Options windowFor(const Options& options, core::Point desktopSize) {
  plat::Window::Options window;
  if (options.device) {
    window.width = options.device->first;
    window.height = options.device->second;
    return window;
  }
  if (options.fullscreen) {
    window.fullscreenDesktop = true;
    return window;
  }
  // An unknown desktop gets the standard window.
  if (desktopSize.x <= 0 || desktopSize.y <= 0) desktopSize = {WINDOW_WIDTH / ROOM, WINDOW_HEIGHT / ROOM};
  // The tighter side sets the scale for both, which keeps the shape, and the 1.0 stops growth on
  // large desktops. On 1366 x 768 the candidates are 1, about 0.960 and 0.864, so 0.864 wins and
  // the window is 1105 x 691 after rounding down.
  const double scale = std::min({1.0, desktopSize.x * ROOM / WINDOW_WIDTH, desktopSize.y * ROOM / WINDOW_HEIGHT});
  window.width = static_cast<int>(std::floor(WINDOW_WIDTH * scale));
  window.height = static_cast<int>(std::floor(WINDOW_HEIGHT * scale));
  return window;
}

void showIcon(plat::Window& window) {
  const auto path = plat::AppStorage::instance().assetPathOf("icons/mossbank.png");
  if (!path) return;
  const media::ImageResult icon = media::loadImageFile(*path);
  if (!icon) return;
  const media::Bitmap& pixels = *icon.bitmap;
  // Gathered row by row, since the window is given the icon as one unbroken run of width times
  // height pixels.
  std::vector<uint32_t> straight;
  straight.reserve(static_cast<std::size_t>(pixels.width()) * pixels.height());
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) straight.push_back(pixels.getPixel32(x, y));
  window.setIcon(pixels.width(), pixels.height(), straight.data());
}

std::optional<std::string> assetsProblem() {
  const std::filesystem::path& dir = plat::AppStorage::instance().assetsDirectory();
  if (plat::AppStorage::holdsAssets(dir)) return std::nullopt;
  // An empty variable counts as unset here, so the message names it only when it holds something.
  const char* env = std::getenv("MOSSBANK_ASSETS");
  const std::string where = env && *env ? "MOSSBANK_ASSETS=" + dir.string() : dir.string();
  return "no game assets in " + where +
         " (it needs art/, fonts/ and sounds/); set MOSSBANK_ASSETS to the game's assets directory";
}

}  // namespace app::desktop
