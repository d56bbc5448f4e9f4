#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RegisteredTextures.h"
#include "display/Stage.h"
#include "game/views/FrameRecord.h"
#include "game/host/GameHost.h"

// Wing and body textures as regions of one shared atlas page, with a third
// region of that page that no butterfly owns.
class ButterflyRig : public ::testing::Test {
 protected:
  gpu::TexturePtr texture(const std::string& name) { return game::AssetsManager::getInstance().getTexture(name); }

  // Checks that the part shows the record at ratio k: its linear part as
  // stored, its position scaled.
  static void expectPosed(const gpu::DisplayObject& part, const game::FrameRecord& r, double k, const char* what) {
    const core::Matrix m = part.transformationMatrix();
    EXPECT_NEAR(m.a, r.matrixA, 1e-9) << what;
    EXPECT_NEAR(m.b, r.matrixB, 1e-9) << what;
    EXPECT_NEAR(m.c, r.matrixC, 1e-9) << what;
    EXPECT_NEAR(m.d, r.matrixD, 1e-9) << what;
    EXPECT_NEAR(m.tx, r.x * k, 1e-9) << what;
    EXPECT_NEAR(m.ty, r.y * k, 1e-9) << what;
  }

  // Steps the butterfly on the stage and returns the record each frame
  // applied, checking each frame's pose: both wings on their records, the
  // right one mirrored, the body where it was built.
  template <class B>
  std::vector<int> beat(B& butterfly, int frames, double k) {
    const core::Matrix body = butterfly.middle->transformationMatrix();
    std::vector<int> applied;
    for (int f = 0; f < frames; ++f) {
      const int record = butterfly.index2;
      stage->advanceFrame();
      applied.push_back(record);
      expectPosed(*butterfly.leftWing, butterfly.leftWingArray[record], k, "left wing");
      expectPosed(*butterfly.rightWing, butterfly.rightWingArray[record], k, "right wing");
      EXPECT_LT(butterfly.rightWing->transformationMatrix().a, 0) << "record " << record;
      EXPECT_GT(butterfly.leftWing->transformationMatrix().a, 0) << "record " << record;
      EXPECT_EQ(butterfly.middle->transformationMatrix(), body) << "record " << record;
    }
    return applied;
  }

  // The track's shape: the first and last records are the rest pose, with
  // the left wing unmirrored and the right wing mirrored.
  static void expectRestAtBothEnds(const std::vector<game::FrameRecord>& left,
                                   const std::vector<game::FrameRecord>& right) {
    ASSERT_EQ(left.size(), right.size());
    for (const auto* track : {&left, &right}) {
      const auto& first = track->front();
      const auto& last = track->back();
      EXPECT_EQ(first.x, last.x);
      EXPECT_EQ(first.y, last.y);
      EXPECT_EQ(first.matrixA, last.matrixA);
      EXPECT_EQ(first.matrixB, 0);
      EXPECT_EQ(last.matrixB, 0);
      EXPECT_EQ(first.matrixD, 1);
      for (const auto& r : *track) {
        EXPECT_FALSE(r.target || r.hideTarget || r.alpha);
        EXPECT_EQ(r.matrixC, 0);
      }
    }
    EXPECT_EQ(left.front().matrixA, 1);
    EXPECT_EQ(right.front().matrixA, -1);
    EXPECT_EQ(right.front().rotation, 180);
  }

  // After destroy: nothing left inside, both textures released, the page
  // and its other region still usable, no more steps.
  template <class B>
  void expectDestroyed(std::shared_ptr<B> butterfly, const gpu::TexturePtr& wing, const gpu::TexturePtr& body) {
    auto host = std::make_shared<gpu::Sprite>();
    stage->addChild(host);
    host->addChild(butterfly);
    stage->advanceFrame();
    butterfly->destroy();
    EXPECT_EQ(butterfly->numChildren(), 0);
    EXPECT_TRUE(butterfly->textures.empty());
    EXPECT_TRUE(wing->disposed());
    EXPECT_TRUE(body->disposed());
    const gpu::TexturePtr other = texture("other");
    EXPECT_FALSE(other->disposed()) << "the shared page stays";
    EXPECT_FALSE(other->page()->released());
    EXPECT_EQ(butterfly->parent(), host.get()) << "leaving the host is the host's business";
    const int index = butterfly->index2;
    stage->advanceFrame();
    EXPECT_EQ(butterfly->index2, index);
  }

  game::GameStatics statics{{.fitInRatio = 0.5}};
  RegisteredTextures textures{{{"wing", 66, 100}, {"body", 11, 70}, {"other", 40, 40}}};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};
