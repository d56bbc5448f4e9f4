/*
 * Makes clips from SVG files by symbol name and checks what comes out: named children of the right
 * types, pixels, timeline frames, button clicks, and messages for art that cannot be used.
 * create() gives an empty pointer on failure and leaves the reason in error(), while require()
 * throws that reason. Tests that only read the fixture art share one Library through fixtures();
 * those that drop parsed art or write their own files build a separate one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "TempDir.h"
#include "media/Bitmap.h"
#include "vector/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Library.h"
#include "vector/Stage.h"
#include "vector/TextField.h"

namespace {

const std::filesystem::path kFixtures = MOSSBANK_TEST_FIXTURES "/vector";

// Built on the first call and kept for the whole run, so art parsed for one test can serve the
// next. Since error() belongs to this shared object, read it straight after the create() it
// explains.
vec::Library& fixtures() {
  static vec::Library library(kFixtures, MOSSBANK_SOURCE_ASSETS "/fonts");
  return library;
}

TEST(Library, MakesSymbolsWithNamedChildrenTextFieldsAndImages) {
  const auto badge = fixtures().create("Badge");
  ASSERT_TRUE(badge) << fixtures().error();
  EXPECT_EQ(badge->name(), "Badge");

  auto* button = dynamic_cast<vec::MovieClip*>(badge->getChildByName("button_mc"));
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->x(), 50);
  EXPECT_DOUBLE_EQ(button->y(), 200);
  // A stroked rectangle: its bounds take in half the line.
  const vec::Rect b = button->getBounds(badge.get());
  EXPECT_DOUBLE_EQ(b.x, 48);
  EXPECT_DOUBLE_EQ(b.width, 104);

  auto* title = dynamic_cast<vec::TextField*>(badge->getChildByName("title_txt"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hello\nthere");
  EXPECT_EQ(title->numLines(), 2);
  EXPECT_EQ(title->textFormat().size, 24);
  EXPECT_EQ(title->textFormat().color, 0xF7931Eu);
  EXPECT_EQ(title->textFormat().align, vec::TextFormat::Align::Center);
  EXPECT_DOUBLE_EQ(title->width(), 300);
  EXPECT_DOUBLE_EQ(title->height(), 60);
  // The field stays live text, not fixed outlines, so replacing its two lines with one must lower
  // the line count.
  title->setText("Are you sure?");
  EXPECT_EQ(title->numLines(), 1);

  auto* picture = dynamic_cast<vec::Bitmap*>(badge->getChildByName("tile"));
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->smoothing());
  EXPECT_EQ(picture->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
  const vec::Rect t = picture->getBounds(badge.get());
  EXPECT_DOUBLE_EQ(t.x, 10);
  EXPECT_DOUBLE_EQ(t.width, 20);

  // Copies are independent.
  const auto other = fixtures().create("Badge");
  other->getChildByName("button_mc")->setX(0);
  EXPECT_DOUBLE_EQ(button->x(), 50);
}

TEST(Library, DrawsTheArtAsAuthored) {
  const auto badge = fixtures().create("Badge");
  ASSERT_TRUE(badge);
  media::Bitmap target(400, 300, true, 0);
  vec::draw(target, *badge);
  EXPECT_EQ(target.getPixel32(100, 220), 0xFF5DA130u) << "button fill";
  EXPECT_EQ(target.getPixel32(50, 220), 0xFF3B2A14u) << "button outline";
  // Vertical sky gradient in bounding-box units: light towards the bottom.
  const uint32_t top = target.getPixel32(5, 1), bottom = target.getPixel32(390, 298);
  // The rows sampled are 1 and 298 of 300, a little inside the ends, and the tolerance of 3 leaves
  // room for the gradient's small change up to there.
  EXPECT_NEAR(static_cast<int>(top & 0xFF), 0xE3, 3);
  EXPECT_NEAR(static_cast<int>(bottom & 0xFF), 0xF5, 3);
  EXPECT_EQ(target.getPixel32(300, 100), 0xFF3B3B3Bu) << "the lamp is off on frame 1";
  EXPECT_EQ(target.getPixel32(12, 262), 0xFFFF0000u) << "the image's red corner";
  // The caption is centred on its anchor, with its glow.
  int inkLeft = 400, inkRight = 0;
  for (int x = 0; x < 400; ++x)
    if ((target.getPixel32(x, 272) & 0xFFFFFF) == 0xFFFFFF) {
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x);
    }
  EXPECT_NEAR((inkLeft + inkRight) / 2.0, 200, 6);
}

TEST(Library, ArtForgottenIsParsedAgainAndWhatWasMadeBeforeStillDraws) {
  // Uses a Library of its own, so that forgetting the parsed art does not reach the one the other
  // tests share.
  vec::Library library(kFixtures, MOSSBANK_SOURCE_ASSETS "/fonts");
  const auto before = library.create("Badge");
  ASSERT_TRUE(before) << library.error();
  library.forgetParsed();
  const auto after = library.create("Badge");
  ASSERT_TRUE(after) << library.error();
  media::Bitmap first(400, 300, true, 0), second(400, 300, true, 0);
  // This clip was made before its parsed source was dropped, so it must itself keep alive whatever
  // it needs for drawing.
  vec::draw(first, *before);
  vec::draw(second, *after);
  // Every seventh pixel each way is compared, which samples the whole picture without checking all
  // 120,000 pixels.
  for (int y = 0; y < 300; y += 7)
    for (int x = 0; x < 400; x += 7) ASSERT_EQ(first.getPixel32(x, y), second.getPixel32(x, y)) << x << ", " << y;
  EXPECT_EQ(first.getPixel32(100, 220), 0xFF5DA130u) << "drawn at all";
}

TEST(Library, TimelineFramesLabelsAndInstancesThatStay) {
  const auto badge = fixtures().create("Badge");
  ASSERT_TRUE(badge);
  auto* lamp = dynamic_cast<vec::MovieClip*>(badge->getChildByName("lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->totalFrames(), 3);
  EXPECT_EQ(lamp->currentFrame(), 1);
  EXPECT_EQ(lamp->currentLabel(), "off");

  vec::DisplayObject* post = lamp->getChildByName("post");
  vec::DisplayObject* knob = lamp->getChildByName("knob");
  vec::DisplayObject* bulb = lamp->getChildByName("bulb");
  ASSERT_NE(post, nullptr);
  ASSERT_NE(knob, nullptr);
  ASSERT_NE(bulb, nullptr);
  knob->setWidth(60);  // stretched before the frame changes, as a backdrop is
  bulb->setScaleX(2);
  const auto note = std::make_shared<vec::Sprite>();
  // A child the timeline knows nothing of. Frame changes must neither remove it nor move it from
  // the top.
  lamp->addChild(note);

  lamp->gotoAndStop(2);
  EXPECT_EQ(lamp->currentLabel(), "off") << "the last label at or before the frame";
  EXPECT_EQ(lamp->currentFrameLabel(), "");
  EXPECT_EQ(lamp->getChildByName("post"), post) << "a part beside the frames shows on all of them";
  EXPECT_EQ(lamp->getChildByName("knob"), knob) << "one name on successive frames is one instance";
  EXPECT_EQ(lamp->getChildByName("bulb"), bulb);
  EXPECT_DOUBLE_EQ(knob->width(), 60) << "what code did to it stays";
  EXPECT_DOUBLE_EQ(bulb->scaleX(), 2);
  EXPECT_EQ(lamp->getChildAt(lamp->numChildren() - 1), note.get()) << "a child added by code stays";
  // The post, knob and bulb from the art, plus the note added above.
  EXPECT_EQ(lamp->numChildren(), 4);

  // The stretch is taken back before the clip is drawn, because the check below reads a single
  // pixel of the bulb.
  bulb->setScaleX(1);

  EXPECT_TRUE(lamp->gotoAndStop("on"));
  EXPECT_EQ(lamp->currentFrame(), 3);
  // Frame 3 brings one child more than frame 2. Going back to frame 1 below must remove just that
  // one and return to 4.
  EXPECT_EQ(lamp->numChildren(), 5);
  EXPECT_DOUBLE_EQ(knob->width(), 60);
  media::Bitmap lit(400, 300, true, 0);
  vec::draw(lit, *badge);
  EXPECT_EQ(lit.getPixel32(300, 100), 0xFFFFD23Fu) << "the bulb shows this frame's content";

  // A frame number past the end stops at the last frame, here 3, and is not ignored.
  lamp->gotoAndStop(99);
  EXPECT_EQ(lamp->currentFrame(), 3);
  lamp->gotoAndStop(1);
  EXPECT_EQ(lamp->numChildren(), 4);
  // An unknown label answers false and leaves the clip on the frame it was on.
  EXPECT_FALSE(lamp->gotoAndStop("nowhere"));
  EXPECT_EQ(lamp->currentFrame(), 1);
}

TEST(Library, ANamedTextOrPictureTakesTheContentAFrameAuthorsDifferently) {
  const auto sign = fixtures().create("Sign");
  ASSERT_TRUE(sign) << fixtures().error();
  auto* clip = dynamic_cast<vec::MovieClip*>(sign->getChildByName("sign"));
  ASSERT_NE(clip, nullptr);
  auto* label = dynamic_cast<vec::TextField*>(clip->getChildByName("label_txt"));
  auto* face = dynamic_cast<vec::Bitmap*>(clip->getChildByName("face"));
  ASSERT_TRUE(label && face);
  // Remembered before any frame change, so that the return to frame 1 can be checked against the
  // picture it started with.
  const uint32_t tileCorner = face->bitmapData()->getPixel32(0, 0);
  label->setText("set by code");

  clip->gotoAndStop(2);  // authored alike: what code did stays
  EXPECT_EQ(clip->getChildByName("label_txt"), label);
  EXPECT_EQ(label->text(), "set by code");

  clip->gotoAndStop("go");
  EXPECT_EQ(clip->getChildByName("label_txt"), label) << "one name on successive frames is one instance";
  EXPECT_EQ(clip->getChildByName("face"), face);
  // This frame's text is authored differently from the one before, so it replaces what code had
  // set. The same field object is kept, and pointers to it stay good.
  EXPECT_EQ(label->text(), "Go");
  EXPECT_EQ(label->textFormat().color, 0x5DA130u);
  EXPECT_EQ(face->bitmapData()->getPixel32(0, 0), 0xFF0000FFu) << "this frame's picture";

  clip->gotoAndStop(1);
  // Going back applies frame 1's authored text. The text set by code was lost when the content
  // changed and is not brought back.
  EXPECT_EQ(label->text(), "Wait");
  EXPECT_EQ(face->bitmapData()->getPixel32(0, 0), tileCorner);
}

// A button's plate, icon and caption are drawing only: wherever on the button
// the press and the release fall, the button hears the click.
TEST(Library, PressAndReleaseOnDifferentPartsOfAButtonClickIt) {
  const auto sign = fixtures().create("Sign");
  ASSERT_TRUE(sign) << fixtures().error();
  auto stage = std::make_shared<vec::Stage>(200, 100);
  stage->addChild(sign);
  vec::DisplayObject* button = sign->getChildByName("go_btn");
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->addEventListener("click", &clicks, [&](core::Event&) { ++clicks; });
  const core::Point plate{170, 75}, icon{40, 75}, caption{120, 75};
  // The hit test answers with the button and not the caption's own field. That is why a press on
  // one part and a release on another count as the same object.
  ASSERT_EQ(stage->objectUnder(caption), button) << "the caption is part of the button";
  // The pairs cross between plate, icon and caption, with one press and release on the same spot
  // for comparison.
  const std::pair<core::Point, core::Point> cases[] = {{plate, caption}, {plate, icon}, {caption, plate}, {icon, icon}};
  for (const auto& [down, up] : cases) {
    SCOPED_TRACE(testing::Message() << down.x << " -> " << up.x);
    // Reset for each pair, so the count of exactly 1 also catches a click that is delivered twice.
    clicks = 0;
    stage->feedPointer({plat::PointerEvent::Kind::Down, 0, down});
    stage->feedPointer({plat::PointerEvent::Kind::Up, 0, up});
    EXPECT_EQ(clicks, 1);
  }
}

// Gives each test an empty directory to fill with faulty art. write() adds the .svg ending, so the
// name passed in is also the symbol name to ask the Library for.
class BrokenArt : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) { dir.write(name + ".svg", text); }

  TempDir dir;
};

TEST_F(BrokenArt, ReportsFileAndLineAndMakesNothing) {
  EXPECT_FALSE(fixtures().create("Broken"));
  EXPECT_NE(fixtures().error().find("Broken.svg:7:"), std::string::npos) << fixtures().error();

  const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\">\n";
  std::string deep;
  for (int i = 0; i < 300; ++i) deep.insert(0, "<g>").append("</g>");
  struct Case {
    const char* name;
    std::string body;
    const char* line;
    const char* says;
  } cases[] = {
      {"BadPath", head + "<g>\n<path d=\"M0,0 L10,10 J5\"/>\n</g>\n</svg>", ":3:", "path data"},
      {"BadColour", head + "<rect width=\"5\" height=\"5\" fill=\"#12345\"/>\n</svg>", ":2:", "colour"},
      {"NoGradient", head + "\n\n<circle r=\"5\" fill=\"url(#nope)\"/>\n</svg>", ":4:", "nope"},
      {"BadTransform", head + "<g transform=\"rotate(10\"/>\n</svg>", ":2:", "transform"},
      {"BadFilter", head + "<g data-filter=\"glow(#FF0000 1 2)\"/>\n</svg>", ":2:", "data-filter"},
      {"MissingUse", head + "<use href=\"#ghost\"/>\n</svg>", ":2:", "ghost"},
      {"MissingImage", head + "<image href=\"nothere.png\"/>\n</svg>", ":2:", "nothere.png"},
      {"LoopA", head + "<use href=\"LoopB.svg\"/>\n</svg>", ":2:", "LoopA"},
      {"NotSvg", "<html/>", ":1:", "svg"},
      {"TooDeep", head + deep + "\n</svg>", ":2:", "nested too deep"},
      {"Empty", "", ":1:", ""},
  };
  // Closes the ring with LoopA, which uses LoopB in turn. It is written first and is not a case
  // itself: only LoopA is asked for, and it must fail with an error instead of recursing without
  // end.
  write("LoopB", head + "<use href=\"LoopA.svg\"/>\n</svg>");
  for (const auto& c : cases) write(c.name, c.body);
  vec::Library library(dir.path(), MOSSBANK_SOURCE_ASSETS "/fonts");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(library.create(c.name));
    const std::string& e = library.error();
    // The file name, ending and line are searched for as one piece, so a right line number given
    // for another file does not pass.
    EXPECT_NE(e.find(std::string(c.name) + ".svg" + c.line), std::string::npos) << e;
    EXPECT_NE(e.find(c.says), std::string::npos) << e;
  }
  // No file of this name was written, so there is no line to report, but the message must still
  // name the symbol.
  EXPECT_FALSE(library.create("Absent"));
  EXPECT_NE(library.error().find("Absent"), std::string::npos);
  // A symbol name is a file of the directory, never a path out of it, even to art that exists.
  EXPECT_FALSE(fixtures().create("../vector/Badge"));
  EXPECT_NE(fixtures().error().find("../vector/Badge"), std::string::npos);
}

TEST(Library, ReadsEveryPackagedSymbol) {
  vec::Library art(MOSSBANK_SOURCE_ASSETS "/art");
  const auto names = art.symbols();
  // Without this check an empty listing would skip the loop below and the test would pass having
  // read nothing.
  EXPECT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto clip = art.create(name);
    ASSERT_TRUE(clip) << art.error();
    // Empty children add nothing to bounds, so a clip that parsed but holds nothing with an extent
    // is caught here.
    EXPECT_FALSE(clip->getBounds(clip.get()).isEmpty());
  }
}

TEST(LibraryRequire, GivesTheArtOrThrowsWithTheSymbolAndItsOwnReason) {
  EXPECT_TRUE(fixtures().require("Badge"));
  try {
    fixtures().require("Broken");
    // Reached only if require() returned. FAIL records the failure and is not a
    // std::runtime_error, so the handler below cannot take it for the expected one.
    FAIL() << "broken art gave a clip";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the symbol's name.
    EXPECT_EQ(what.rfind("art Broken: ", 0), 0u) << what;
    // The Library's own reason, with file and line, must follow that prefix, so whoever catches
    // the exception has no need to ask error() as well.
    EXPECT_NE(what.find("Broken.svg:7:"), std::string::npos) << what;
  }
}

}  // namespace
