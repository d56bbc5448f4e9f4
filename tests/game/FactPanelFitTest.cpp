/*
 * Lays out the fact of every level with the packaged font's measures and checks that none is cut
 * off at six device sizes. For each device the stage size is set first, then the ratio is taken
 * from it and scales both the box and the font size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "display/BitmapFont.h"
#include "display/TextLayout.h"
#include "game/LevelTable.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"

namespace {

// A path that cannot be opened gives an empty string and no error, so the caller must check for
// one.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every fact must show whole in the fact panel's text box: 1750 x 400 design
// units, "MyriadPro-Regular" at round(76 x fitInRatio), on every screen shape.
TEST(FactPanelFitTest, EveryFactFitsTheFactBoxOnEveryDevice) {
  const std::string xml = readFile(std::string(MOSSBANK_SOURCE_ASSETS) + "/fonts/myriadpro.xml");
  ASSERT_FALSE(xml.empty());
  // No texture is passed, since the layout needs only the measures in the XML.
  const auto font = gpu::BitmapFont::fromXml(nullptr, xml);
  ASSERT_EQ(font->face(), "MyriadPro-Regular");

  const auto levels = game::makeLevelTable();
  struct Device {
    int width, height;
  };
  game::GameStatics statics;
  for (const Device d : {Device{480, 320}, Device{801, 481}, Device{1024, 768}, Device{1920, 1080},
                         Device{2048, 1536}, Device{2732, 2048}}) {
    statics.setStage(std::floor(d.width / 2.0), std::floor(d.height / 2.0));
    const double fit = game::AssetsManager::fitInRatioForStage();
    gpu::TextStyle style;
    // The font size is rounded but the box is not, so their proportion shifts from device to
    // device. At a ratio of 0.22, for example, 16.72 becomes 17 and the text is slightly larger
    // for its box, which is why one device cannot stand for all.
    style.size = std::round(76 * fit);
    for (const auto& level : levels) {
      const gpu::TextLayout layout = gpu::layoutText(*font, level->fact, 1750 * fit, 400 * fit, style);
      EXPECT_TRUE(layout.fitted) << d.width << "x" << d.height << ", level " << level->level << ": "
                                 << layout.lineCount << " lines, " << layout.linesShown << " shown";
    }
    // The measure bites: a fact near the longest length the table allows would not fit.
    const std::string tooLong =
        "Did you know that sheep can remember the faces of fifty other sheep for two years or more? They know their "
        "friends even after long times apart, and they recognise their shepherd too, by face and by voice, even after "
        "a long summer away.";
    EXPECT_FALSE(gpu::layoutText(*font, tooLong, 1750 * fit, 400 * fit, style).fitted) << d.width << "x" << d.height;
  }
}

}  // namespace
