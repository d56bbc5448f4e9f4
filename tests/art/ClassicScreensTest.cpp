// The clips shown as vectors on the classic display: each file must carry every named
// part the game reaches for, with the frames it jumps to, in the SVG subset our art
// loader reads, and the registration points and sizes the screens' layout relies on.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Library.h"
#include "vector/MovieClip.h"
#include "vector/TextField.h"

namespace {

std::string artPath(const std::string& symbol) {
    return std::string(MOSSBANK_SOURCE_ASSETS) + "/art/" + symbol + ".svg";
}

// One row drives both parameterised suites below. The name serves as the file's stem, the symbol
// asked of the library and the suffix of the generated test names, so it must be unique and hold
// only characters GoogleTest accepts in a test name.
struct Symbol {
    const char* name;
    int frames;  // 1 for a clip without a timeline
    std::vector<std::string> parts;
};

// Gives 14 names: the backdrop, the two buttons and story1 to story11.
std::vector<std::string> storyParts() {
    std::vector<std::string> parts = {"back_mc", "skip_mc", "next_mc"};
    for (int i = 1; i <= 11; ++i)
        parts.push_back("story" + std::to_string(i));
    return parts;
}

const std::vector<Symbol> kSymbols = {
    {"SplashScreen", 1, {"back_mc", "title"}},
    {"progressBar", 1, {"bar"}},
    {"MessageBoxPopup", 1, {"whiteBackground_mc", "yes_btn", "no_btn", "title_txt"}},
    {"LoadingBox", 1, {"whiteBackground_mc"}},
    {"BossesAssets", 6, {"back_mc", "continue_btn"}},
    {"StoryAssets", 1, storyParts()},
    {"WinRetryAssets", 1, {"win_mc", "loose_mc", "nextButton", "tryAgain", "menuButton"}},
    {"EndViewAssets", 1, {"back_mc", "theEnd", "continue_btn"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Symbol. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const Symbol& symbol, std::ostream* os) { *os << symbol.name; }

bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// Visits in document order, a parent before its children. The starting node itself is not visited,
// so a caller that needs it must handle it separately.
void forEachElement(const pugi::xml_node& node, const std::function<void(const pugi::xml_node&)>& visit) {
    for (pugi::xml_node child : node.children())
        if (isElement(child)) {
            visit(child);
            forEachElement(child, visit);
        }
}

// Works on the raw XML without the art loader, so markup that a loader might ignore still shows up
// here. Each test parses its own copy of the file.
class ClassicScreen : public ::testing::TestWithParam<Symbol> {
protected:
    void SetUp() override {
        const std::string path = artPath(GetParam().name);
        const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use root
        // without checking it again.
        ASSERT_TRUE(parsed) << path << ": " << parsed.description() << " at byte " << parsed.offset;
        root = doc.child("svg");
        ASSERT_TRUE(root) << path << " has no svg root";
    }

    pugi::xml_document doc;
    // Only a handle into the tree that doc owns, so it is valid no longer than doc is.
    pugi::xml_node root;
};

TEST_P(ClassicScreen, StaysInsideTheLoaderSubset) {
    const std::set<std::string> forbidden = {"style", "clipPath", "mask", "filter", "pattern", "symbol",
                                             "marker", "foreignObject", "textPath", "tspan", "switch"};
    const std::set<std::string> faces = {"Allgemeine", "MyriadPro-Regular"};
    std::set<std::string> defined;
    // A separate first pass, because a <use> may come before the definition it names. Only direct
    // children of <defs> count; an id nested deeper inside a definition is not collected.
    forEachElement(root, [&](const pugi::xml_node& n) {
        if (n.attribute("id") && n.parent() && std::strcmp(n.parent().name(), "defs") == 0)
            defined.insert(n.attribute("id").value());
    });
    forEachElement(root, [&](const pugi::xml_node& n) {
        const std::string tag = n.name();
        EXPECT_FALSE(forbidden.count(tag)) << "<" << tag << "> is outside the subset";
        EXPECT_FALSE(n.attribute("class")) << "class attribute on <" << tag << ">";
        if (tag == "text") {
            // A missing font-family reads as an empty string, which is not in the set, so text
            // without an explicit face fails too.
            EXPECT_TRUE(faces.count(n.attribute("font-family").value()))
                << "text in face '" << n.attribute("font-family").value() << "'";
        }
        if (tag == "use") {
            const std::string href = n.attribute("href").value();
            // Inside the lambda this leaves only the current visit: the percent check below is
            // skipped for this element, and the walk goes on to the next.
            ASSERT_FALSE(href.empty()) << "<use> without href";
            // Just local references are resolved; an href that does not start with # passes
            // without being looked up.
            if (href[0] == '#') {
                EXPECT_TRUE(defined.count(href.substr(1))) << href << " names nothing in defs";
            }
        }
        // An absent attribute reads as an empty string and passes. Gradient offsets are not in the
        // list, so they may be percentages.
        for (const char* length : {"x", "y", "width", "height", "font-size", "stroke-width"}) {
            const std::string v = n.attribute(length).value();
            EXPECT_EQ(v.find('%'), std::string::npos) << "percent " << length << " on <" << tag << ">";
        }
    });
}

TEST_P(ClassicScreen, NamesAreUniqueAmongSiblings) {
    // The set is made afresh for each parent, so the same id may appear under two different
    // parents but not twice under one.
    auto check = [](const pugi::xml_node& parent) {
        std::set<std::string> seen;
        for (pugi::xml_node child : parent.children())
            if (isElement(child) && child.attribute("id")) {
                EXPECT_TRUE(seen.insert(child.attribute("id").value()).second)
                    << "id " << child.attribute("id").value() << " twice under <" << parent.name() << ">";
            }
    };
    // forEachElement does not visit its starting node, so the root's own children need this
    // separate call.
    check(root);
    forEachElement(root, check);
}

INSTANTIATE_TEST_SUITE_P(Symbols, ClassicScreen, ::testing::ValuesIn(kSymbols),
                         [](const ::testing::TestParamInfo<Symbol>& info) { return std::string(info.param.name); });

// Through the loader the game uses.
vec::Library& library() {
    // Built on first use and then shared by the later tests in this file.
    static vec::Library lib(std::string(MOSSBANK_SOURCE_ASSETS) + "/art");
    return lib;
}

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
// clip can therefore come back null, and callers assert on it before using it.
vec::MovieClipPtr make(const std::string& symbol) {
    vec::MovieClipPtr clip = library().create(symbol);
    EXPECT_TRUE(clip) << symbol << ": " << library().error();
    return clip;
}

// Measures the part in its own coordinate space, so where the clip places it does not count.
core::Rect own(const vec::DisplayObject& part) { return part.getBounds(&part); }

class ClassicClip : public ::testing::TestWithParam<Symbol> {};

TEST_P(ClassicClip, EveryFrameShowsEveryNamedPart) {
    const auto clip = make(GetParam().name);
    ASSERT_TRUE(clip);
    // Fatal, so a wrong frame count stops the test before the loop jumps to frames the table does
    // not describe.
    ASSERT_EQ(clip->totalFrames(), GetParam().frames);
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        for (const std::string& name : GetParam().parts) {
            // Looked up again after each jump, since a part could be present on one frame and
            // absent on another.
            const vec::DisplayObject* part = clip->getChildByName(name);
            ASSERT_NE(part, nullptr) << "frame " << f << " lacks " << name;
            const core::Rect b = part->getBounds(clip.get());
            // The product is zero if either side is, so a part that is flat in one direction fails
            // as well.
            EXPECT_GT(b.width * b.height, 0) << name << " draws nothing on frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbols, ClassicClip, ::testing::ValuesIn(kSymbols),
                         [](const ::testing::TestParamInfo<Symbol>& info) { return std::string(info.param.name); });

TEST(ClassicLayout, ButtonsHaveTheirOriginAtTheirTopLeft) {
    // The press feedback shrinks a button to 0.7 and shifts it by its shrunk size, which
    // keeps it centred only when its content starts at its origin.
    const std::map<std::string, std::vector<std::string>> buttons = {
        {"MessageBoxPopup", {"yes_btn", "no_btn"}},
        {"BossesAssets", {"continue_btn"}},
        {"StoryAssets", {"skip_mc", "next_mc"}},
        {"WinRetryAssets", {"nextButton", "tryAgain", "menuButton"}},
    };
    for (const auto& [symbol, names] : buttons) {
        const auto clip = make(symbol);
        ASSERT_TRUE(clip);
        for (const std::string& name : names) {
            const vec::DisplayObject* button = clip->getChildByName(name);
            ASSERT_NE(button, nullptr) << symbol << "." << name;
            const core::Rect b = own(*button);
            // Three units of slack let an outline or uneven edge stray slightly from the origin.
            EXPECT_NEAR(b.x, 0, 3) << symbol << "." << name;
            EXPECT_NEAR(b.y, 0, 3) << symbol << "." << name;
        }
    }
}

TEST(ClassicLayout, BossFramesKeepTheirPartsAndChangeThePicture) {
    // The game wires continue_btn and stretches back_mc on frame 1, then jumps to the
    // boss's frame: both must stay the same instances where they were drawn.
    const auto clip = make("BossesAssets");
    ASSERT_TRUE(clip);
    const vec::DisplayObject* back = clip->getChildByName("back_mc");
    const vec::DisplayObject* next = clip->getChildByName("continue_btn");
    ASSERT_TRUE(back && next);
    // Taken before the first jump, as the reference that the six frames are compared with.
    const core::Rect backBox = back->getBounds(clip.get()), nextBox = next->getBounds(clip.get());
    std::set<std::vector<uint32_t>> pictures;
    for (int f = 1; f <= 6; ++f) {
        clip->gotoAndStop(f);
        // Compares addresses, not names: a new child that was also called back_mc would fail,
        // because anything set on the old one would be lost with it.
        EXPECT_EQ(clip->getChildByName("back_mc"), back) << "frame " << f;
        EXPECT_EQ(clip->getChildByName("continue_btn"), next) << "frame " << f;
        EXPECT_EQ(back->getBounds(clip.get()), backBox) << "frame " << f;
        EXPECT_EQ(next->getBounds(clip.get()), nextBox) << "frame " << f;
        media::Bitmap small(128, 96, true, 0);
        // Maps the backdrop's size onto the thumbnail; a 2048 x 1536 backdrop would give 0.0625
        // both ways. It scales without shifting, so the clip's origin stays at the bitmap's
        // corner.
        const core::Matrix m = core::Matrix::scaling(128 / backBox.width, 96 / backBox.height);
        vec::draw(small, *clip, &m, nullptr, true);
        // Copies the 12288 pixels, since the bitmap ends with this pass. Identical pictures
        // collapse into one set entry, so the final size counts the distinct ones.
        pictures.insert(std::vector<uint32_t>(small.data(), small.data() + 128 * 96));
    }
    EXPECT_EQ(pictures.size(), 6u) << "two bosses look the same";
}

TEST(ClassicLayout, QuestionFieldShowsBothLinesOfEachQuestion) {
    const auto clip = make("MessageBoxPopup");
    ASSERT_TRUE(clip);
    auto* field = dynamic_cast<vec::TextField*>(clip->getChildByName("title_txt"));
    ASSERT_NE(field, nullptr) << "title_txt is not a text field";
    EXPECT_TRUE(field->multiline());
    EXPECT_EQ(field->textFormat().align, vec::TextFormat::Align::Center);
    // y grows downwards, so the smaller value is the top of whichever button sits higher.
    const double buttonsTop = std::min(clip->getChildByName("yes_btn")->getBounds(clip.get()).y,
                                       clip->getChildByName("no_btn")->getBounds(clip.get()).y);
    for (const char* question : {"Are you sure you \nwant to exit?", "Are you sure you \nwant to leave?"}) {
        field->setText(question);
        // Each question has a single line break, so exactly two lines also means that neither half
        // was wrapped for lack of width.
        EXPECT_EQ(field->numLines(), 2) << question;
        EXPECT_LE(field->textWidth(), field->fieldWidth() - 2 * vec::TextField::kGutter) << question;
        EXPECT_LE(field->textHeight(), field->fieldHeight() - 2 * vec::TextField::kGutter) << question;
    }
    const core::Rect f = field->getBounds(clip.get());
    EXPECT_LT(f.bottom(), buttonsTop) << "the question runs into the buttons";
}

TEST(ClassicLayout, ProgressFillStartsAtItsOriginAndIsFullAt962) {
    // setProgress sets the bar's width to 962 p in the clip's units and leaves its x alone.
    const auto clip = make("progressBar");
    ASSERT_TRUE(clip);
    vec::DisplayObject* bar = clip->getChildByName("bar");
    ASSERT_NE(bar, nullptr);
    const core::Rect b = own(*bar);
    EXPECT_NEAR(b.x, 0, 0.01);
    EXPECT_NEAR(b.width, 962, 0.01);
    // Recorded before the resize, to show that changing the width leaves the left edge in place:
    // 962 * 0.3 is 288.6, all of it to the right of this point.
    const double left = bar->getBounds(clip.get()).x;
    bar->setWidth(962 * 0.3);
    EXPECT_NEAR(bar->getBounds(clip.get()).x, left, 0.01);
    EXPECT_NEAR(bar->getBounds(clip.get()).width, 288.6, 0.01);
    // The frame holds the full bar.
    const core::Rect whole = clip->getBounds(clip.get());
    // The clip was measured with the bar at 30%, so the full bar has to fit within an extent it
    // did not itself stretch. Measuring after this line would make the check pass whatever the
    // frame's size.
    bar->setWidth(962);
    EXPECT_LE(bar->getBounds(clip.get()).right(), whole.right());
}

TEST(ClassicLayout, StoryPanelsShareOnePlaceInsideTheBand) {
    // Panels cross-fade by alpha alone, and the clip is placed so a 2048-wide band from
    // x = 0 is centred on the screen.
    const auto clip = make("StoryAssets");
    ASSERT_TRUE(clip);
    const vec::DisplayObject* first = clip->getChildByName("story1");
    ASSERT_NE(first, nullptr);
    // The first panel is the reference for the others. Centres are compared, not corners, so
    // panels may differ in size: one 600 wide at x 700 and one 500 wide at x 770 have centres 1000
    // and 1020, within the 40 allowed.
    const core::Rect one = first->getBounds(clip.get());
    for (int i = 1; i <= 11; ++i) {
        const vec::DisplayObject* panel = clip->getChildByName("story" + std::to_string(i));
        ASSERT_NE(panel, nullptr) << i;
        const core::Rect b = panel->getBounds(clip.get());
        EXPECT_GE(b.x, 0) << "story" << i;
        EXPECT_LE(b.right(), 2048) << "story" << i;
        EXPECT_NEAR(b.x + b.width / 2, one.x + one.width / 2, 40) << "story" << i << " is off the others' place";
        EXPECT_NEAR(b.y + b.height / 2, one.y + one.height / 2, 40) << "story" << i << " is off the others' place";
    }
}

}  // namespace
