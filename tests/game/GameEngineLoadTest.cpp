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
    const double m = 1.38 * piece.pieceProperties->bumperWidth * AssetsManager::fitInRatio;
    EXPECT_DOUBLE_EQ(piece.x(), piece.pieceProperties->x - m);
    EXPECT_EQ(piece.animatedRotation(), piece.pieceProperties->rotation + 360);
    EXPECT_EQ(piece.item->numChildren(), 2) << "shadow below image";
  }
}

TEST_F(GameEngineLoadTest, TheLevelTextureIsThePictureAtFitOnAPowerOfTwoCanvasWrittenToItsFile) {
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
  EXPECT_EQ(written.bitmap->height(), 512);
  EXPECT_NE(written.bitmap->getPixel32(200, 200) >> 24, 0u);
  EXPECT_EQ(written.bitmap->getPixel32(500, 500), 0u) << "transparent beyond the picture";
  // The texture holds the 441 x 331 texels the picture reaches and one empty
  // texel past them: it is the same picture to the sampler, which clamps there.
  ASSERT_NE(game::PuzzleArea::levelTexture, nullptr);
  EXPECT_EQ(game::PuzzleArea::levelTexture->width(), 442);
  EXPECT_EQ(game::PuzzleArea::levelTexture->height(), 332);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      if (x >= 441 || y >= 331) {
        ASSERT_EQ(written.bitmap->getPixel32(x, y), 0u) << x << ", " << y;
      }
  EXPECT_EQ(engine.simulateContextLoss(), 0) << "every texture, the level's included, comes back";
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
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(registry.isRegistered("item" + std::to_string(i)));
    EXPECT_FALSE(registry.isRegistered("item" + std::to_string(i) + "glow"));
  }
  EXPECT_TRUE(registry.isRegistered("t1")) << "only the level's own";
}

}  // namespace
