/*
 * Checks what loading a level creates and what clearing it releases: the pieces, their registered
 * textures, and the level picture with its file. Most tests load through the rig and then compare
 * the field with the asset registry, or read levelBitmap.png back from storage. A simulated loss
 * of the graphics context shows whether the textures can be restored, with the file and without
 * it. One test cuts the same level from a whole and from a smaller decoded picture and compares
 * the results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "PuzzleRig.h"
#include "media/ImageFile.h"
#include "platform/AppStorage.h"

namespace {

using game::AssetsManager;
using game::GameEngine;
using game::PuzzleDraggingItem;

class GameEngineLoadTest : public PuzzleRig {};

TEST_F(GameEngineLoadTest, LoadingCutsNamedPiecesScatteredAboveEachOtherWithTheirTexturesRegistered) {
  GameEngine& field = load(4, 3);
  ASSERT_EQ(field.dragItems.size(), 24u);
  AssetsManager& registry = AssetsManager::getInstance();
  for (std::size_t i = 0; i < field.dragItems.size(); ++i) {
    const PuzzleDraggingItem& piece = *field.dragItems[i];
    const std::string name = "item" + std::to_string(i);
    EXPECT_EQ(piece.name(), name);
    EXPECT_EQ(field.holder()->childIndex(&piece), int(i)) << "later pieces above earlier ones";
    for (const std::string& texture : {name, name + "shadow", name + "glow"}) {
      EXPECT_NO_THROW(registry.getTexture(texture)) << texture;
      EXPECT_NE(registry.getAtlasImageByTextureName(texture), nullptr) << "kept for the hit test";
    }
    EXPECT_EQ(piece.bitmapReference, nullptr) << "released after finalise";
    // The margin around the body, 1.38 bumper widths at stage scale. The piece's own corner lies
    // this far to the left of the body's position in its properties.
    const double m = 1.38 * piece.pieceProperties->bumperWidth * AssetsManager::fitInRatio;
    EXPECT_DOUBLE_EQ(piece.x(), piece.pieceProperties->x - m);
    EXPECT_EQ(piece.animatedRotation(), piece.pieceProperties->rotation + 360);
    EXPECT_EQ(piece.item->numChildren(), 2) << "shadow below image";
  }
}

TEST_F(GameEngineLoadTest, TheLevelTextureIsThePictureAtFitOnAPowerOfTwoCanvasWrittenToItsFile) {
  // Held here so that the test can still ask, after the load, whether the picture was disposed.
  const media::BitmapPtr lent = picture(1);
  game::ImagePrepairUtil::prepare(std::make_shared<game::LevelRecord>(*levels[0]));
  field = std::make_shared<GameEngine>(AssetsManager::getInstance());
  engine.stage().addChild(field);
  field->loadPuzzles(lent);
  EXPECT_TRUE(lent->disposed()) << "the picture is only lent for the load";
  const auto file = plat::AppStorage::instance().pathOf("levelBitmap.png");
  ASSERT_TRUE(file && std::filesystem::exists(*file));
  const media::ImageResult written = media::loadImageFile(*file);
  ASSERT_TRUE(written);
  // Stage 512 x 384 gives fit 0.25: 1761 x 1321 becomes 440.25 x 330.25.
  EXPECT_EQ(written.bitmap->width(), 512);
  // Both sides go up to the next power of two, so 330.25 needs 512 as well, since 256 would be too
  // small.
  EXPECT_EQ(written.bitmap->height(), 512);
  // The top byte is alpha, so this asks only that the picture covers the point.
  EXPECT_NE(written.bitmap->getPixel32(200, 200) >> 24, 0u);
  EXPECT_EQ(written.bitmap->getPixel32(500, 500), 0u) << "transparent beyond the picture";
  // The texture holds the 441 x 331 texels the picture reaches and one empty
  // texel past them: it is the same picture to the sampler, which clamps there.
  ASSERT_NE(game::PuzzleArea::levelTexture, nullptr);
  // 440.25 reaches into a 441st column, and the empty texel makes 442; in the same way 330.25
  // gives 331 and then 332.
  EXPECT_EQ(game::PuzzleArea::levelTexture->width(), 442);
  EXPECT_EQ(game::PuzzleArea::levelTexture->height(), 332);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      if (x >= 441 || y >= 331) {
        ASSERT_EQ(written.bitmap->getPixel32(x, y), 0u) << x << ", " << y;
      }
  EXPECT_EQ(engine.simulateContextLoss(), 0) << "every texture, the level's included, comes back";
}

TEST_F(GameEngineLoadTest, AnUnwrittenLevelFileLeavesTheDrawnPictureToBringTheTextureBack) {
  const auto file = plat::AppStorage::instance().pathOf("levelBitmap.png");
  ASSERT_TRUE(file);
  // Whatever an earlier load left at this path has to go first, because a directory cannot be
  // created over a file.
  std::filesystem::remove(*file);
  std::filesystem::create_directory(*file);  // where the file should go: the write fails
  load(1);
  EXPECT_TRUE(std::filesystem::is_directory(*file));
  EXPECT_EQ(engine.simulateContextLoss(), 0);
  // The empty directory is removed again so that a later load can write its file here.
  std::filesystem::remove(*file);
}

// The game decodes the picture only as large as it is shown; the level cut
// from it must be the one cut from the whole picture.
TEST_F(GameEngineLoadTest, APictureDecodedSmallerCutsTheSameLevelFromTheSamePicture) {
  struct Cut {
    std::vector<core::Rect> pieces;
    media::BitmapPtr levelPicture;
  };
  // Loads the same level with the same seed at the given decoding scale, so the scale is the only
  // thing that differs between two cuts. The results are copied out before the field is torn down,
  // and the level picture is read at once because the next load writes to the same file.
  const auto cut = [&](double leastScale) {
    pictureLeastScale = leastScale;
    GameEngine& loaded = load(2, 5);
    Cut result;
    for (const auto& piece : loaded.dragItems) {
      const gpu::TexturePtr image = AssetsManager::getInstance().getTexture(piece->name());
      result.pieces.push_back({piece->x(), piece->y(), image->width(), image->height()});
    }
    result.levelPicture = media::loadImageFile(*plat::AppStorage::instance().pathOf("levelBitmap.png")).bitmap;
    field->clearAll();
    field->destroy();
    field->removeFromParent(true);
    field.reset();
    return result;
  };
  const double fit = AssetsManager::fitInRatio;
  ASSERT_LE(fit, 0.5) << "the rig's stage must show the picture at half size or less";
  const Cut whole = cut(1);
  const Cut small = cut(fit);
  // Makes sure that the second cut really used a smaller picture; otherwise the comparison would
  // set two equal loads side by side and prove nothing.
  ASSERT_LT(decodedPicture(1, fit).bitmap->width(), 1761 / 2) << "decoded smaller";

  ASSERT_EQ(small.pieces.size(), whole.pieces.size());
  for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
    EXPECT_DOUBLE_EQ(small.pieces[i].x, whole.pieces[i].x) << i;
    EXPECT_DOUBLE_EQ(small.pieces[i].y, whole.pieces[i].y) << i;
    // Positions must agree exactly, but a texture's size may differ by one texel in each
    // direction.
    EXPECT_NEAR(small.pieces[i].width, whole.pieces[i].width, 1) << i;
    EXPECT_NEAR(small.pieces[i].height, whole.pieces[i].height, 1) << i;
  }
  ASSERT_TRUE(whole.levelPicture && small.levelPicture);
  ASSERT_EQ(small.levelPicture->width(), whole.levelPicture->width());
  ASSERT_EQ(small.levelPicture->height(), whole.levelPicture->height());
  // Two ways of shrinking a picture four times differ a little, pixel by
  // pixel; a misplaced or misscaled picture differs by far more.
  double difference = 0;
  int covered = 0;
  for (int y = 0; y < whole.levelPicture->height(); ++y)
    for (int x = 0; x < whole.levelPicture->width(); ++x) {
      const uint32_t a = whole.levelPicture->getPixel32(x, y), b = small.levelPicture->getPixel32(x, y);
      // A pixel must be empty in both pictures or in neither, so a shift at the picture's edge
      // fails here, before colours are compared.
      ASSERT_EQ(a >> 24 == 0, b >> 24 == 0) << "the same reach, at " << x << ", " << y;
      if (a >> 24 == 0) continue;
      ++covered;
      // Adds up the differences of the three colour bytes; the shifts leave out alpha.
      for (int shift : {0, 8, 16}) difference += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    }
  // The picture covers about 440 x 330 = 145,200 pixels, so 120,000 is a floor that keeps the
  // average below from resting on too few of them.
  EXPECT_GT(covered, 400 * 300);
  // An average per colour channel and covered pixel, on a scale of 0 to 255.
  EXPECT_LT(difference / (3.0 * covered), 6) << "the same picture, filtered alike";
}

TEST_F(GameEngineLoadTest, ClearAllReleasesEveryPieceContainerAndTextureItRegistered) {
  GameEngine& field = load(1, 2, 1, true);
  // Solved: the first hand-over links everything into one group.
  field.onRotateComplete(field.dragItems.front().get());
  ASSERT_EQ(field.containers().size(), 1u);
  field.clearAll();
  EXPECT_TRUE(field.dragItems.empty());
  EXPECT_TRUE(field.containers().empty());
  EXPECT_EQ(field.holder()->numChildren(), 0);
  AssetsManager& registry = AssetsManager::getInstance();
  // This size has twelve pieces, so item0 to item11 are the names the load registered.
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(registry.isRegistered("item" + std::to_string(i)));
    EXPECT_FALSE(registry.isRegistered("item" + std::to_string(i) + "glow"));
  }
  EXPECT_TRUE(registry.isRegistered("t1")) << "only the level's own";
}

}  // namespace
