/*
 * Steps a seven-picture flip-book through its run on a test stage and checks which picture is
 * visible at each frame, when completion is reported and what is disposed. The registered textures
 * have widths 621 to 627, so a visible image can be traced back to its name. Touches and a list
 * that is too short are checked apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EffectTextures.h"
#include "game/views/engine/EndGameEffect.h"

namespace {

using game::EndGameEffect;

class EndGameEffectTest : public EffectTest {
 protected:
  std::vector<gpu::TexturePtr> ele() {
    std::vector<gpu::TexturePtr> list;
    for (int k = 1; k <= 7; ++k) list.push_back(game::AssetsManager::getInstance().getTexture(numbered("ele", k)));
    return list;
  }

  // Joins the names of all visible images, so two at once would read like "ele1ele2" and none
  // would be empty; both would fail the comparison.
  static std::string shown(const EndGameEffect& book) {
    std::string name;
    for (const auto& image : book.images)
      if (image->visible()) name += shownBox(*image);
    return name;
  }
};

TEST_F(EndGameEffectTest, ShowsEachPictureForItsFramesThenRemovesItself) {
  auto book = std::make_shared<EndGameEffect>(ele());
  stage->addChild(book);
  int completions = 0;
  book->onComplete.add([&] { ++completions; });
  // The first entry is read before any frame, so 19 advances give 20 entries: runs of 4, 3, 4, 3,
  // 2, 2 and 2.
  std::vector<std::string> seen{shown(*book)};
  for (int frame = 1; frame < 20; ++frame) {
    frames(1);
    seen.push_back(shown(*book));
  }
  const std::vector<std::string> expected{"ele1", "ele1", "ele1", "ele1", "ele2", "ele2", "ele2",
                                          "ele3", "ele3", "ele3", "ele3", "ele4", "ele4", "ele4",
                                          "ele5", "ele5", "ele6", "ele6", "ele7", "ele7"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(book->parent(), stage.get());

  frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(book->parent(), nullptr);
  EXPECT_TRUE(book->disposed() && book->images[0]->disposed());
  EXPECT_FALSE(book->sources[0]->disposed()) << "the textures stay the caller's";
  // Further frames must not report completion again.
  frames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(EndGameEffectTest, TakesNoTouches) {
  auto book = std::make_shared<EndGameEffect>(ele());
  book->setScale(1.63);
  stage->addChild(book);
  // At this scale the first picture measures about 1012 x 766, yet the stage itself is hit.
  EXPECT_EQ(stage->hitTest({300, 300}), stage.get());
}

TEST_F(EndGameEffectTest, TooFewPicturesAreRefused) {
  auto list = ele();
  list.pop_back();
  EXPECT_THROW(EndGameEffect{list}, std::invalid_argument);
}

}  // namespace
