// Pages built from symbols of the art library, and the frames of one symbol
// taken back out of a page.
#include <gtest/gtest.h>

#include <fstream>

#include "AssetsRig.h"
#include "TempDir.h"
#include "game/textureAtlas/AtlasDescription.h"

namespace {

using game::DynamicAtlas;

// A still star of 20 x 10 and a walker whose three frames are 10, 20 and 30 wide.
struct SymbolArt {
  SymbolArt() {
    std::ofstream(dirs.path() / "Star.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" "
           "fill=\"#FFCC00\"/></svg>\n";
    std::ofstream(dirs.path() / "Walker.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" data-timeline=\"\">\n"
           "<g data-frame=\"\" data-label=\"walk\"><rect width=\"10\" height=\"10\" fill=\"#3366CC\"/></g>\n"
           "<g data-frame=\"\"><rect width=\"20\" height=\"10\" fill=\"#3366CC\"/></g>\n"
           "<g data-frame=\"\" data-label=\"jump\"><rect width=\"30\" height=\"5\" fill=\"#3366CC\"/></g>\n"
           "</svg>\n";
  }
  TempDir dirs;
  vec::Library library{dirs.path(), std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "fonts"};
};

TEST(SymbolAtlas, EachSymbolIsOneInstanceNamedBySymbol) {
  SymbolArt art;
  GpuLoop gpu;
  const auto atlas = DynamicAtlas::fromClassVector(art.library, {"Star", "Walker"}, gpu.renderer, 2);
  ASSERT_NE(atlas, nullptr);
  const std::string text = game::atlasDescriptionText(DynamicAtlas::lastGeneratedXML->document_element());
  EXPECT_EQ(text.rfind("<TextureAtlas imagePath=\"atlas.png\">\n  <SubTexture name=\"Star_00000\" x=\"0\" y=\"0\" "
                       "width=\"40\" height=\"20\"",
                       0),
            0u)
      << text;
  EXPECT_EQ(atlas->names(), (std::vector<std::string>{"Star_00000", "Walker_00000", "Walker_00001", "Walker_00002"}));
  EXPECT_NE(text.find("frameLabel=\"jump\""), std::string::npos) << text;

  // The frames of one symbol, in frame order, at the scale of the build.
  std::vector<double> widths;
  for (const gpu::TexturePtr& frame : DynamicAtlas::getTexturesByClass(*atlas, "Walker")) widths.push_back(frame->width());
  EXPECT_EQ(widths, (std::vector<double>{20, 40, 60}));
  EXPECT_EQ(DynamicAtlas::getTexturesByClass(*atlas, "Star").size(), 1u);
  EXPECT_TRUE(DynamicAtlas::getTexturesByClass(*atlas, "Moon").empty());
}

TEST(SymbolAtlas, AnUnknownSymbolIsNamedInTheFailure) {
  SymbolArt art;
  GpuLoop gpu;
  try {
    DynamicAtlas::fromClassVector(art.library, {"Star", "Moon"}, gpu.renderer);
    FAIL() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("art Moon: ", 0), 0u) << e.what();
  }
}

}  // namespace
