// The bonus records: each kind's type string, icon and the uses it grants unfilled.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/engine/bonuses/BonusPutPiece.h"
#include "game/views/engine/bonuses/MagnetBonus.h"
#include "game/views/engine/bonuses/SuperHintBonus.h"
#include "game/views/engine/bonuses/TimeBonus.h"
#include "platform/AppStorage.h"
#include "platform/Window.h"
#include "vector/Shape.h"

namespace {

using game::AssetsManager;
using game::BasicBonus;

// The order matters: registerIcons derives each width from the position, 20, 30, 40 and 50 for the
// four names. A new icon gets the next width by itself, and the comparisons in the tests stay able
// to tell the kinds apart.
const std::vector<std::string> kIcons = {"bonusPiece", "bonusMagnet", "bonusTime", "bonusBulb"};

struct Kind {
  const char* what;
  std::function<std::unique_ptr<BasicBonus>()> make;
  std::string type;
  std::string icon;
};

// Each entry holds a factory, not a finished bonus, because a bonus looks up its icon while it is
// constructed. The table can therefore be read before any icon is registered, and each test
// decides when the lookup happens.
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = {
      {"put piece", [] { return std::make_unique<game::BonusPutPiece>(); }, "put_piece_to_correct", "bonusPiece"},
      {"magnet", [] { return std::make_unique<game::MagnetBonus>(); }, "magnet", "bonusMagnet"},
      {"time", [] { return std::make_unique<game::TimeBonus>(); }, "bonus_time", "bonusTime"},
      {"super hint", [] { return std::make_unique<game::SuperHintBonus>(); }, "super_hint", "bonusBulb"},
  };
  return all;
}

// The play-view icons registered in the game's own registry, each of its own
// size so that a bonus showing another kind's icon is told apart.
class BonusRecords : public ::testing::Test {
 protected:
  // Runs before the first fixture object exists, so the data directory is already set when the
  // window, renderer and statics members are constructed.
  static void SetUpTestSuite() {
    dataDir_ = std::make_unique<TempDir>();
    plat::AppStorage::instance().setDataDirectory(dataDir_->path());
  }
  static void TearDownTestSuite() { dataDir_.reset(); }

  // Called by the tests themselves and not from a SetUp, because the last test needs the registry
  // without these icons.
  void registerIcons() {
    std::vector<vec::DisplayObjectPtr> items;
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
      auto icon = std::make_shared<vec::Shape>();
      icon->setName(kIcons[i]);
      icon->graphics().beginFill(0x3366AA);
      icon->graphics().drawRect(0, 0, 20 + 10 * double(i), 30);
      icon->graphics().endFill();
      items.push_back(icon);
    }
    ASSERT_TRUE(assets().addGraphics(items));
  }

  // The registry is a singleton that outlives the fixture, so the icons are taken out after every
  // test; otherwise the test for missing icons would find those of an earlier one. It also runs
  // where nothing was registered.
  void TearDown() override {
    assets().deleteAtlasesByTextureNames(kIcons);
  }

  static AssetsManager& assets() { return AssetsManager::getInstance(); }

  // Declaration order is a dependency chain: the renderer needs the window's handle and the
  // statics take the renderer's address. Destruction runs the other way round.
  plat::Window window_{plat::Window::Options{"bonus test", 64, 64, false}};
  gpu::Renderer renderer_{window_.sdlWindow()};
  game::GameStatics statics_{{.renderer = &renderer_}};
  static inline std::unique_ptr<TempDir> dataDir_;
};

TEST_F(BonusRecords, EachKindCarriesItsTypeStringAndIcon) {
  registerIcons();
  EXPECT_EQ(BasicBonus::BONUS_TYPE_PUT_PIECE_TO_CORRECT, "put_piece_to_correct");
  EXPECT_EQ(BasicBonus::BONUS_TYPE_MAGNET, "magnet");
  EXPECT_EQ(BasicBonus::BONUS_TYPE_SUPER_HINT, "super_hint");
  EXPECT_EQ(BasicBonus::BONUS_TYPE_TIME, "bonus_time");
  for (const Kind& kind : kinds()) {
    const auto bonus = kind.make();
    EXPECT_EQ(bonus->type, kind.type) << kind.what;
    ASSERT_NE(bonus->texture, nullptr) << kind.what;
    const gpu::TexturePtr expected = assets().getTexture(kind.icon);
    // Page and region together identify the picture, so the check does not depend on both lookups
    // giving the same texture object.
    EXPECT_EQ(bonus->texture->page(), expected->page()) << kind.what;
    EXPECT_EQ(bonus->texture->regionOnPage(), expected->regionOnPage()) << kind.what;
  }
}

TEST_F(BonusRecords, UnfilledCountersGrantOneUse) {
  registerIcons();
  EXPECT_EQ(game::BonusPutPiece().remainBonuses, 1u);
  EXPECT_EQ(game::MagnetBonus().remainBonuses, 1u);
}

TEST_F(BonusRecords, AKindMadeWithoutThePlayViewSetFailsAsTheRegistryDoes) {
  for (const Kind& kind : kinds()) {
    std::string registryError;
    try {
      assets().getTexture(kind.icon);
    } catch (const std::runtime_error& e) {
      registryError = e.what();
    }
    // Stops here if the registry did not throw; the comparison below would otherwise have no text
    // to compare with.
    ASSERT_FALSE(registryError.empty()) << kind.what;
    try {
      kind.make();
      // Reached only when the constructor did not throw.
      ADD_FAILURE() << kind.what << " made without its icon";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), registryError) << kind.what;
    }
  }
}

}  // namespace
