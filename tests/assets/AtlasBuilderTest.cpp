// The atlas builder: items per child and per frame, their rectangles, the
// shelf layout on the canvas, and the exact text of the description.
#include <gtest/gtest.h>

#include "AssetsRig.h"
#include "game/textureAtlas/AtlasDescription.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "vector/Bitmap.h"
#include "vector/MovieClip.h"
#include "vector/Shape.h"

namespace {

using game::DynamicAtlas;

// A box of its own size on each frame of a timeline.
struct BoxPart : vec::FrameChild {
  // Each part keeps its own name and size, so a timeline built from several of them shows a
  // differently sized box on every frame.
  BoxPart(std::string name, double width, double height) : partName(std::move(name)), w(width), h(height) {}
  // A new shape is made on each call, so clips sharing a timeline never share a box.
  vec::DisplayObjectPtr instantiate() const override { return box(partName, w, h); }
  // A box has no state beyond its name and size, so nothing has to pass from one frame to the
  // next.
  void carryOver(vec::DisplayObject&, const vec::FrameChild&) const override {}
  const std::string& name() const override { return partName; }
  std::string partName;
  double w, h;
};

// The widest frame (30) is not one of the tallest (10), so a rectangle covering all three must be
// 30 by 10, the size of no single frame. The middle frame has an empty label, which lets a test
// tell labelled frames from unlabelled ones.
vec::MovieClipPtr threeFrameWalker() {
  auto timeline = std::make_shared<vec::Timeline>();
  timeline->push_back(vec::Frame{"walk", {std::make_shared<BoxPart>("a", 10, 10)}});
  timeline->push_back(vec::Frame{"", {std::make_shared<BoxPart>("b", 20, 10)}});
  timeline->push_back(vec::Frame{"jump", {std::make_shared<BoxPart>("c", 30, 5)}});
  auto clip = std::make_shared<vec::MovieClip>(timeline);
  clip->setName("walker");
  return clip;
}

// Reads the static description left by the latest build, so a build must come first, and the next
// one replaces what this returns.
std::string descriptionText() { return game::atlasDescriptionText(DynamicAtlas::lastGeneratedXML->document_element()); }

// The offsets are fractional on purpose: 5.5 and 7.25 are rounded down to 5 and 7, then negated
// into frameX -5 and frameY -7. The size stays 10 by 10, since the fraction in the position does
// not widen the item.
TEST(AtlasBuilder, StillChildIsOneSubTextureWithoutFrameWrittenExactly) {
  vec::Sprite container;
  auto child = box("box", 10, 10);
  child->setX(5.5);
  child->setY(7.25);
  container.addChild(child);

  EXPECT_EQ(DynamicAtlas::fromClipContainer(container), nullptr);  // nothing to upload to
  EXPECT_EQ(descriptionText(),
            "<TextureAtlas imagePath=\"atlas.png\">\n"
            "  <SubTexture name=\"box_00000\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" frameX=\"-5\" frameY=\"-7\" "
            "frameWidth=\"0\" frameHeight=\"0\"/>\n"
            "</TextureAtlas>");
  // The canvas and description are kept even though no renderer was passed and no atlas came back,
  // which lets most of these tests run without a window.
  ASSERT_NE(DynamicAtlas::lastCanvasGenerated, nullptr);
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->width(), 2048);
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->height(), 2048);
  // The child is moved so that its bounds start at the item's corner: its pixels fill the item.
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->getPixel32(0, 0), 0xFF3366CCu);
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->getPixel32(9, 9), 0xFF3366CCu);
  // Column 10 is the first one past the item and stays fully transparent.
  EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->getPixel32(10, 5), 0u);
  EXPECT_EQ(DynamicAtlas::lastPositions->at("box"), (core::Rect{0, 0, 10, 10}));
}

// The size is rounded up by itself, not from the far edge: x 2.5 with width 12 gives 12, though
// the box ends at 14.5. For x -4.75, rounding down gives -5 and so frameX 5, while width 0.1 still
// takes one whole pixel.
TEST(AtlasBuilder, ItemRectanglesTakeCornersDownAndSizesUp) {
  struct Case {
    double x, width;
    const char* expected;  // x, width, frameX of the SubTexture
  } cases[] = {
      {3, 12, "width=\"12\" height=\"4\" frameX=\"-3\""},
      {2.5, 12, "width=\"12\" height=\"4\" frameX=\"-2\""},
      {3, 12.2, "width=\"13\" height=\"4\" frameX=\"-3\""},
      {-4.75, 0.1, "width=\"1\" height=\"4\" frameX=\"5\""},
  };
  for (const Case& c : cases) {
    vec::Sprite container;
    auto child = box("b", c.width, 4);
    child->setX(c.x);
    container.addChild(child);
    DynamicAtlas::fromClipContainer(container);
    EXPECT_NE(descriptionText().find(c.expected), std::string::npos) << "x " << c.x << " width " << c.width << "\n"
                                                                     << descriptionText();
  }
}

// One empty column separates neighbours: the second frame starts at 0 + 10 + 1 = 11 and the third
// at 11 + 20 + 1 = 32. The unlabelled frame gets no frameLabel attribute at all.
TEST(AtlasBuilder, AnimatedChildGivesOneItemPerFrameAndLabelsOnce) {
  vec::Sprite container;
  container.addChild(threeFrameWalker());
  DynamicAtlas::fromClipContainer(container);
  EXPECT_EQ(descriptionText(),
            "<TextureAtlas imagePath=\"atlas.png\">\n"
            "  <SubTexture name=\"walker_00000\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" frameX=\"0\" frameY=\"0\" "
            "frameWidth=\"0\" frameHeight=\"0\" frameLabel=\"walk\"/>\n"
            "  <SubTexture name=\"walker_00001\" x=\"11\" y=\"0\" width=\"20\" height=\"10\" frameX=\"0\" frameY=\"0\" "
            "frameWidth=\"0\" frameHeight=\"0\"/>\n"
            "  <SubTexture name=\"walker_00002\" x=\"32\" y=\"0\" width=\"30\" height=\"5\" frameX=\"0\" frameY=\"0\" "
            "frameWidth=\"0\" frameHeight=\"0\" frameLabel=\"jump\"/>\n"
            "</TextureAtlas>");
  // The name maps to where its last frame lies.
  EXPECT_EQ(DynamicAtlas::lastPositions->size(), 1u);
  EXPECT_EQ(DynamicAtlas::lastPositions->at("walker"), (core::Rect{32, 0, 30, 5}));
}

TEST(AtlasBuilder, SharedFrameRectangleCoversEveryFrame) {
  vec::Sprite container;
  container.addChild(threeFrameWalker());
  // The last argument asks for the shared rectangle; without it frameWidth and frameHeight are
  // written as 0, as in the test above.
  DynamicAtlas::fromClipContainer(container, 1, 0, true, true);
  const std::string text = descriptionText();
  EXPECT_NE(text.find("name=\"walker_00000\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" frameX=\"0\" frameY=\"0\" "
                      "frameWidth=\"30\" frameHeight=\"10\""),
            std::string::npos)
      << text;
}

// An item stays in the row when its right edge is at most 2048. After a width of 1023 the next
// item starts at 1024 and ends at exactly 2048; after 1024 it would start at 1025 and end at 2049,
// so it moves to a new row at y 10 + 1 = 11. The gap is not needed after the last item, so a box
// 2048 wide still fits.
TEST(AtlasBuilder, ShelfRowsOnTheCanvas) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> sizes;
    core::Rect lastItem;
  } cases[] = {
      {"one pixel under half, then exactly half: one row", {{1023, 10}, {1024, 10}}, {1024, 0, 1024, 10}},
      {"two exact halves: two rows", {{1024, 10}, {1024, 10}}, {0, 11, 1024, 10}},
      {"the next row starts below the tallest plus one", {{100, 10}, {100, 30}, {2048, 4}}, {0, 31, 2048, 4}},
      {"as wide as the canvas", {{2048, 10}}, {0, 0, 2048, 10}},
  };
  for (const Case& c : cases) {
    vec::Sprite container;
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
      container.addChild(box(numbered("i", static_cast<long>(i)), c.sizes[i].first, c.sizes[i].second));
    DynamicAtlas::fromClipContainer(container);
    // Only the last box is checked, because its place depends on all those before it.
    EXPECT_EQ(DynamicAtlas::lastPositions->at(numbered("i", static_cast<long>(c.sizes.size() - 1))), c.lastItem) << c.what;
  }
}

TEST(AtlasBuilder, ColourTransformIsAppliedOnlyWhenKept) {
  for (const bool preserve : {true, false}) {
    vec::Sprite container;
    auto child = box("tinted", 4, 4, 0xFF8000);
    vec::ColorTransform noRed;
    noRed.redMultiplier = 0;
    child->setColorTransform(noRed);
    container.addChild(child);
    DynamicAtlas::fromClipContainer(container, 1, 0, preserve);
    // With red multiplied by 0, FF8000 becomes 008000; when the transform is not kept, the box's
    // own colour reaches the page.
    EXPECT_EQ(DynamicAtlas::lastCanvasGenerated->getPixel32(1, 1), preserve ? 0xFF008000u : 0xFFFF8000u);
  }
}

TEST(AtlasBuilder, UploadedPageReadsBackWithAndWithoutFrames) {
  GpuLoop gpu;
  vec::Sprite container;
  auto still = box("still", 10, 6);
  still->setX(3);
  container.addChild(still);
  container.addChild(threeFrameWalker());
  auto atlas = DynamicAtlas::fromClipContainer(container, 1, 2, true, true, "atlas.png", &gpu.renderer);
  ASSERT_NE(atlas, nullptr);
  // A still child is shown at its own size, margins included.
  const gpu::TexturePtr stillTexture = atlas->texture("still_00000");
  ASSERT_NE(stillTexture, nullptr);
  // The margin of 2 is added on both sides: 10 + 2 * 2 = 14.
  EXPECT_EQ(stillTexture->width(), 14);
  EXPECT_FALSE(stillTexture->frame().has_value());
  // Frames sharing one rectangle are shown inside it.
  const gpu::TexturePtr frame = atlas->texture("walker_00001");
  ASSERT_NE(frame, nullptr);
  // The second frame's box is only 20 wide, but the texture reports the shared 30 by 10, to which
  // the margin adds nothing.
  EXPECT_EQ(frame->width(), 30);
  EXPECT_EQ(frame->height(), 10);
}

// The build changes the children themselves, so a container built twice with a factor of 2 would
// be scaled twice. Blur and distance are scaled along with the child, while the item's width is 10
// * 2 = 20 with no room added for the glow.
TEST(AtlasBuilder, ScaleFactorScalesChildrenAndTheirFilters) {
  vec::Sprite container;
  auto child = box("glowing", 10, 10);
  child->setFilters({vec::GlowFilter{.blurX = 4, .blurY = 6}, vec::DropShadowFilter{.distance = 3}});
  container.addChild(child);
  DynamicAtlas::fromClipContainer(container, 2);
  EXPECT_EQ(child->scaleX(), 2);
  EXPECT_EQ(std::get<vec::GlowFilter>(child->filters()[0]).blurY, 12);
  EXPECT_EQ(std::get<vec::DropShadowFilter>(child->filters()[1]).distance, 6);
  EXPECT_EQ(DynamicAtlas::lastPositions->at("glowing").width, 20);
}

// What only the page needed may go as soon as it is on the canvas: here a
// bitmap's pixels, disposed when told, are still on the page.
TEST(AtlasBuilder, EachChildIsToldOfOnceItsLastFrameIsOnThePage) {
  vec::Sprite container;
  auto pixels = std::make_shared<media::Bitmap>(5, 3, true, 0xFFCC3300);
  auto still = std::make_shared<vec::Bitmap>(pixels);
  still->setName("still");
  container.addChild(still);
  const vec::MovieClipPtr walker = threeFrameWalker();
  container.addChild(walker);
  std::vector<std::string> told;
  const DynamicAtlas::DrawnPage page = DynamicAtlas::drawPage(
      container, 128, 1, 0, true, false, "atlas.png", DynamicAtlas::PageRows::ToShelves, [&](vec::DisplayObject& child) {
        // Names are collected in call order, so the comparison below also proves that children are
        // finished in display order and that the walker is reported once, not once per frame.
        told.push_back(child.name());
        if (&child == walker.get()) {
          EXPECT_EQ(walker->currentFrame(), 3) << "after its last frame";
        }
        // The pixels go away while the page is still being drawn, so the check at (4, 2), the
        // bitmap's last pixel, fails if anything reads the source after this call.
        if (&child == still.get()) pixels->dispose();
      });
  EXPECT_EQ(told, (std::vector<std::string>{"still", "walker"}));
  EXPECT_EQ(page.canvas->getPixel32(4, 2), 0xFFCC3300u);
  // The still takes columns 0 to 4, so the walker's frames start at 6, 17 and 38; this is the
  // bottom right pixel of the third, 30 by 5.
  EXPECT_EQ(page.canvas->getPixel32(38 + 29, 4), 0xFF3366CCu) << "the walker's last frame";
  EXPECT_EQ(page.canvas->height(), 11) << "one row past the tallest item";
}

// Five digits is a minimum width and not a limit: cutting a longer number would give two frames
// the same name.
TEST(AtlasBuilder, FrameNumbersKeepEveryDigit) {
  EXPECT_EQ(DynamicAtlas::frameTextureName("a", 0), "a_00000");
  EXPECT_EQ(DynamicAtlas::frameTextureName("a", 99999), "a_99999");
  EXPECT_EQ(DynamicAtlas::frameTextureName("a", 123456), "a_123456");
}

}  // namespace
