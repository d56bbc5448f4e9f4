/*
 * Checks the row of 14 cloud images: their positions and scales at a main-menu ratio of 0.5, the
 * atlas page they share, the total width, and the failure when the picture is not registered.
 * Registration is a separate step that a test calls itself, because one test needs the registry
 * without "cloudSky".
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TempDir.h"
#include "display/Image.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/main_menu/parts/Clouds.h"
#include "platform/AppStorage.h"
#include "platform/Window.h"
#include "vector/Shape.h"

namespace {

using game::AssetsManager;
using game::Clouds;

// "cloudSky" registered in the game's registry as a 200 x 50 picture, at a
// main-menu ratio of 0.5.
class CloudsTest : public ::testing::Test {
 protected:
  CloudsTest() {
    plat::AppStorage::instance().setDataDirectory(dataDir.path());
  }
  ~CloudsTest() override {
    // Also runs after the test that registered nothing, so it has to cope with a name that is
    // absent.
    AssetsManager::getInstance().deleteAtlasesByTextureNames({"cloudSky"});
  }

  void registerCloud() {
    auto cloud = std::make_shared<vec::Shape>();
    cloud->setName("cloudSky");
    cloud->graphics().beginFill(0xFFFFFF);
    cloud->graphics().drawRect(0, 0, 200, 50);
    cloud->graphics().endFill();
    ASSERT_TRUE(AssetsManager::getInstance().addGraphics({cloud}));
  }

  const TempDir dataDir;
  plat::Window window{plat::Window::Options{"clouds test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  game::GameStatics statics{{.mainMenuRatio = 0.5, .renderer = &renderer}};
};

TEST_F(CloudsTest, PositionsFollowTheMainMenuRatioButScalesStandAsAuthored) {
  registerCloud();
  const Clouds clouds;
  ASSERT_EQ(clouds.numChildren(), 14);
  struct Row {
    // Counts from 0, while the failure messages count rows from 1: child 12 is row 13.
    int child;
    double x, y, scaleX, scaleY;
  };
  // The positions already include the ratio, but the scales do not. Child 3 shows this with a
  // scale of 1 at a ratio of 0.5.
  for (const Row& r : {Row{0, 0.25, 17.5, 0.2586822509765625, 0.2586822509765625}, Row{3, 462.45, 34.925, 1, 1},
                       Row{6, 912.375, 0, 0.7517242431640625, 0.8027496337890625},
                       Row{12, 1939, 0, 0.7473297119140625, 0.7473297119140625},
                       Row{13, 1911.25, 26.425, 0.1955413818359375, 0.24212646484375}}) {
    const auto cloud = clouds.childAt(r.child);
    EXPECT_DOUBLE_EQ(cloud->x(), r.x) << "row " << r.child + 1;
    EXPECT_DOUBLE_EQ(cloud->y(), r.y) << "row " << r.child + 1;
    EXPECT_DOUBLE_EQ(cloud->scaleX(), r.scaleX) << "row " << r.child + 1;
    EXPECT_DOUBLE_EQ(cloud->scaleY(), r.scaleY) << "row " << r.child + 1;
  }
  // Gives the page to compare with and the width used for the right edge below. That edge is child
  // 12's x plus its scaled width; the total is measured from child 0, which stands at 0.25.
  const auto texture = AssetsManager::getInstance().getTexture("cloudSky");
  for (const auto& child : clouds.children()) {
    const auto* image = dynamic_cast<const gpu::Image*>(child.get());
    // Stops the test here, as the next check dereferences the image.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture()->page(), texture->page());
  }
  // The rightmost edge is row 13's, which is not the last row.
  EXPECT_NEAR(clouds.width(), 1939 + 0.7473297119140625 * texture->width() - 0.25, 1e-9);
}

TEST_F(CloudsTest, WithoutTheMainMenuSetTheStripFailsAsTheRegistryDoes) {
  EXPECT_THROW(Clouds(), std::runtime_error);
}

}  // namespace
