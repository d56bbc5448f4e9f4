#include "game/utils/ImagePrepairUtil.h"

#include <cstdio>
#include <string>

#include "game/utils/Janitor.h"
#include "media/PictureLoader.h"
#include "platform/AppStorage.h"

namespace game {

namespace {

struct State {
  std::shared_ptr<LevelRecord> useLevelObject;
  ImagePrepairUtil::Receiver callback;
  media::PictureLoader loader;
};

State& state() {
  static State s;
  return s;
}

// What the player sees when a level's picture cannot be read: a soft meadow
// plaid, so the level can still be cut and played instead of waiting for ever.
media::BitmapPtr standInPicture() {
  constexpr int width = 1761, height = 1321, cell = 110;
  auto picture = std::make_shared<media::Bitmap>(width, height, false, 0xFF8CC63F);
  const uint32_t tones[] = {0xFF5DA130, 0xFFC6E377, 0xFF6B8E23, 0xFFBFE6F5};
  for (int y = 0; y < height; y += cell)
    for (int x = 0; x < width; x += cell)
      picture->fillRect({double(x), double(y), cell / 2.0 + (x * 7 + y * 3) % 40, cell / 2.0 + (x * 5 + y) % 30},
                        tones[(x / cell + 3 * (y / cell)) % 4]);
  return picture;
}

void onLoaded(const media::ImageResult& result) {
  State& s = state();
  media::BitmapPtr picture = result.bitmap;
  double scale = result.scale;
  if (!picture) {
    std::fprintf(stderr, "mossbank: level picture unreadable (%s); using a stand-in\n", result.error.c_str());
    picture = standInPicture();
    scale = 1;
  }
  const auto receiver = std::move(s.callback);
  s.callback = nullptr;
  if (receiver) receiver(picture, scale);
  picture->dispose();
  // A receiver that asked for the next picture has a load under way: leave it running.
  if (!s.loader.loading()) Janitor::cleanUpConnection(s.loader);
}

}  // namespace

void ImagePrepairUtil::prepare(std::shared_ptr<LevelRecord> record) {
  State& s = state();
  if (s.useLevelObject && record && s.useLevelObject->level == record->level) return;
  s.useLevelObject = std::move(record);
}

std::shared_ptr<LevelRecord> ImagePrepairUtil::getPreparedObject() { return state().useLevelObject; }

void ImagePrepairUtil::requestBitmap(Receiver receiver, double leastScale) {
  State& s = state();
  s.callback = std::move(receiver);
  if (const auto& held = s.loader.picture()) held->dispose();
  Janitor::cleanUpConnection(s.loader);
  const uint32_t level = s.useLevelObject ? s.useLevelObject->level : 1;
  const auto path = plat::AppStorage::instance().assetPathOf("images/" + std::to_string(level) + ".jpg");
  s.loader.load(path.value_or("images/missing.jpg"), onLoaded, leastScale);
}

void ImagePrepairUtil::reset() {
  State& s = state();
  Janitor::cleanUpConnection(s.loader);
  s.callback = nullptr;
  s.useLevelObject = nullptr;
}

}  // namespace game
