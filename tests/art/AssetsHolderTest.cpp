// The main-menu art set: AssetsHolder.svg must carry one still child under every
// name that the atlas set pages from it, spelled exactly as the game asks for it,
// with the sizes and registration points the menu, the level selection and the
// animated figures rely on.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "vector/Library.h"
#include "vector/MovieClip.h"

namespace {

const std::string kPath = std::string(MOSSBANK_SOURCE_ASSETS) + "/art/AssetsHolder.svg";

// Every main-menu texture name except the four made by code (the three caption
// textures and the resized logo), plus the logo's source clip.
const std::vector<std::string> kNames = {
    "main_menu_back_mc", "fly_sheep", "loadGame_mc", "rateUs_mc", "mossbank_top", "logo_mc",
    "arrow_mc", "loadBox", "closeButton", "lock",
    "leftHand", "rightHand", "rightEar", "leftEar", "sheepface1", "sheep1leg1", "sheep1leg2",
    "atlasGraphic", "sheep1middle",
    "leftHand2", "rightHand2", "rightEar2", "leftEar2", "sheepface2", "sheep2leg1", "sheep2leg2",
    "sheep2middle",
    "sheepUmbrellaBody", "sheep3head", "sheep3leg", "umbrella", "ball",
    "sheep4body", "sheep4head", "sheep4leg1", "sheep4leg2", "sheep4leg3", "sheep4leg4", "sheep4grass",
    "menu_butterfly2_left", "menu_butterfly2_middle", "question",
    "sheep5mouth", "sheep5head", "sheep5rightEar", "sheep5leftEar", "sheep5body", "sheep5leg1",
    "sheep5leg2", "sheep5leg3", "sheep5leg4",
    "sheepSmoke", "head6", "sheep6eye1", "sheep6eye2", "sheep6body", "sheep6mouth", "sheep6arm1",
    "sheep6arm2", "sheep6leg1", "sheep6leg2",
    "sheep7body", "sheep7head", "bottle", "sheep7smoke", "sheep7arm1", "sheep7arm2",
    "sheep8head", "sheep8body", "sheep8hand1", "sheep8hand2", "sheep8leg1", "sheep8leg2",
    "head9", "rightEar9", "leftEar9", "body9",
    "ground1", "ground2", "baloon", "baloonRope1", "baloonRope2",
    "sheep10leg1", "sheep10leg2", "sheep10leg3", "sheep10body", "sheep10head", "sheep10ear1",
    "sheep10ear2",
    "sheep11head", "sheep11body", "sheep11leg1", "sheep11leg2", "sheep11leg3", "sheep11leg4",
    "sheep11ear1", "sheep11ear2",
    "cloudSky",
};

class AssetsHolderArt : public ::testing::Test {
protected:
    void SetUp() override {
        const pugi::xml_parse_result parsed = doc.load_file(kPath.c_str());
        ASSERT_TRUE(parsed) << kPath << ": " << parsed.description();
        root = doc.child("svg");
        ASSERT_TRUE(root) << "no svg root";
    }

    // Named children of the clip: elements with an id directly under the root.
    std::map<std::string, std::vector<pugi::xml_node>> namedChildren() const {
        std::map<std::string, std::vector<pugi::xml_node>> found;
        for (pugi::xml_node child : root.children()) {
            if (child.type() == pugi::node_element && child.attribute("id"))
                found[child.attribute("id").value()].push_back(child);
        }
        return found;
    }

    pugi::xml_document doc;
    pugi::xml_node root;
};

TEST_F(AssetsHolderArt, HoldsEveryNameOnceAndNothingMisspelt) {
    const auto found = namedChildren();
    for (const std::string& name : kNames) {
        const auto it = found.find(name);
        ASSERT_NE(it, found.end()) << "missing child " << name;
        EXPECT_EQ(it->second.size(), 1u) << name << " appears " << it->second.size() << " times";
    }
    const std::set<std::string> expected(kNames.begin(), kNames.end());
    for (const auto& [name, nodes] : found)
        EXPECT_TRUE(expected.count(name)) << "unexpected child " << name << " (a misspelt name pages nothing)";
    // The code-made textures must not be drawn here: the build adds them itself.
    for (const char* made : {"btn_start_game", "btn_load_game", "btn_back", "logo_mc2"})
        EXPECT_FALSE(found.count(made)) << made << " is made at build time";
}

TEST_F(AssetsHolderArt, StaysInsideTheArtSubset) {
    static const std::set<std::string_view> forbidden = {
        "style", "clipPath", "mask", "filter", "pattern", "symbol", "marker", "foreignObject", "textPath", "tspan"};
    std::set<std::string> gradients;
    for (pugi::xml_node n : root.child("defs").children())
        if (n.attribute("id")) gradients.insert(n.attribute("id").value());

    std::vector<std::string> faults;
    std::vector<pugi::xml_node> stack{root};
    while (!stack.empty()) {
        const pugi::xml_node node = stack.back();
        stack.pop_back();
        const std::string tag = node.name();
        if (forbidden.count(tag)) faults.push_back("element <" + tag + ">");
        if (node.attribute("class")) faults.push_back("class attribute on <" + tag + ">");
        for (const char* key : {"fill", "stroke"}) {
            const std::string paint = node.attribute(key).value();
            if (paint.rfind("url(#", 0) == 0) {
                const std::string id = paint.substr(5, paint.size() - 6);
                if (!gradients.count(id)) faults.push_back(std::string(key) + " refers to missing " + id);
            }
        }
        if (tag == "text") {
            const std::string face = node.attribute("font-family").value();
            if (face != "Allgemeine" && face != "MyriadPro-Regular") faults.push_back("text in face " + face);
        }
        for (const pugi::xml_attribute a : node.attributes()) {
            const std::string_view value = a.value();
            if (value.find('%') != std::string_view::npos && std::string_view(a.name()) != "offset")
                faults.push_back(std::string("percent length in ") + a.name());
        }
        for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling())
            if (c.type() == pugi::node_element) stack.push_back(c);
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Through the loader the game uses: what the atlas builder measures and rasterises.
class AssetsHolderClip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static vec::Library library(std::string(MOSSBANK_SOURCE_ASSETS) + "/art");
        clip = library.create("AssetsHolder");
        ASSERT_TRUE(clip) << library.error();
    }

    static const vec::DisplayObject& child(const std::string& name) {
        static const vec::Sprite empty;
        const vec::DisplayObject* found = clip ? clip->getChildByName(name) : nullptr;
        EXPECT_NE(found, nullptr) << "no child " << name;
        return found ? *found : empty;
    }
    // Bounds in the holder, which is what a texture is cut from.
    static core::Rect placed(const std::string& name) { return child(name).getBounds(clip.get()); }
    static core::Rect own(const std::string& name) { return child(name).getBounds(&child(name)); }

    static inline vec::MovieClipPtr clip;
};

TEST_F(AssetsHolderClip, EveryNameIsAStillChildThatDrawsSomething) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 1);
    for (const std::string& name : kNames) {
        const vec::DisplayObject* found = clip->getChildByName(name);
        ASSERT_NE(found, nullptr) << name;
        if (const auto* inner = dynamic_cast<const vec::MovieClip*>(found)) {
            EXPECT_EQ(inner->totalFrames(), 1) << name << " has frames; only the first is paged";
        }
        const core::Rect b = found->getBounds(clip.get());
        EXPECT_GT(b.width, 1) << name;
        EXPECT_GT(b.height, 1) << name;
    }
}

TEST_F(AssetsHolderClip, BoundsTheMenuAndTheLevelSelectionRelyOn) {
    ASSERT_TRUE(clip);
    // The back defines the main-menu unit: 2048 wide is one design unit on a 4:3 screen.
    const core::Rect back = placed("main_menu_back_mc");
    EXPECT_NEAR(back.width, 2048, 0.01);
    EXPECT_NEAR(back.height, 1536, 0.01);

    // The logo is drawn in its own coordinates from its origin: anything left of or
    // above it would be cut off.
    const core::Rect logo = own("logo_mc");
    EXPECT_NEAR(logo.x, 0, 0.01);
    EXPECT_NEAR(logo.y, 0, 0.01);

    // Level boxes at (255 + 320 column, 445 + 320 row) inside the panel, 5 x 3 of them,
    // must not touch, and must lie on the panel.
    const core::Rect box = placed("loadBox"), panel = placed("loadGame_mc");
    EXPECT_LT(box.width, 320);
    EXPECT_LT(box.height, 320);
    EXPECT_GE(panel.width, 255 + 4 * 320 + box.width);
    EXPECT_GE(panel.height, 445 + 2 * 320 + box.height);
    // The lock is centred on a box, so it has to fit inside one.
    EXPECT_LE(placed("lock").width, box.width);
    EXPECT_LE(placed("lock").height, box.height);

}

TEST_F(AssetsHolderClip, TheSmokingSheepAssemblesAtRest) {
    ASSERT_TRUE(clip);
    // Each part's picture is centred on its position (main-menu units) in the figure.
    struct Part {
        const char* name;
        double x, y;
        const char* touches;  // the part it must overlap so the figure has no gap
    };
    const std::vector<Part> parts = {
        {"sheep6leg1", 22.5, 107.6, "sheep6body"},   {"sheep6leg2", 48.45, 106.05, "sheep6body"},
        {"sheep6body", 27.1, 50.9, "head6"},         {"head6", 14.25, 8.55, "sheep6body"},
        {"sheep6mouth", 31.5, 27.15, "head6"},       {"sheep6arm1", 15.05, 56.2, "sheep6body"},
        {"sheep6arm2", 69.85, 31.15, "sheep6body"},  {"sheep6eye1", 10.45, -7.4, "head6"},
        {"sheep6eye2", 15.2, -9.45, "head6"},        {"sheepSmoke", -7.75, -51.85, "head6"},
    };
    std::map<std::string, core::Rect> boxes;
    for (const Part& p : parts) {
        const core::Rect b = placed(p.name);
        boxes[p.name] = {p.x - b.width / 2, p.y - b.height / 2, b.width, b.height};
    }
    auto overlap = [](const core::Rect& a, const core::Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    };
    core::Rect figure = boxes.at("sheep6body");
    for (const Part& p : parts) {
        EXPECT_TRUE(overlap(boxes.at(p.name), boxes.at(p.touches))) << p.name << " floats free of " << p.touches;
        if (std::string_view(p.name) == "sheepSmoke") continue;
        const core::Rect& b = boxes.at(p.name);
        const double l = std::min(figure.x, b.x), t = std::min(figure.y, b.y);
        figure = {l, t, std::max(figure.right(), b.right()) - l, std::max(figure.bottom(), b.bottom()) - t};
    }
    // Roughly x -10 .. 85, y -30 .. 125 without the smoke.
    EXPECT_GT(figure.x, -40);
    EXPECT_LT(figure.right(), 115);
    EXPECT_GT(figure.y, -60);
    EXPECT_LT(figure.bottom(), 155);
}

TEST_F(AssetsHolderClip, TheButterflysWingsMeetItsBodyAtTheHandSetPose) {
    ASSERT_TRUE(clip);
    // Top-left corners: left wing (-18.8, -16.65), body (60.65, -40.1); the right wing is
    // the left one mirrored, its origin at 232.2 so it reaches leftwards from there.
    const double wing = placed("menu_butterfly2_left").width, body = placed("menu_butterfly2_middle").width;
    const double leftInner = -18.8 + wing, rightInner = 232.2 - wing;
    EXPECT_GE(leftInner, 60.65 - 2) << "the left wing stops short of the body";
    EXPECT_LE(leftInner, 60.65 + body) << "the left wing reaches past the body";
    EXPECT_LE(rightInner, 60.65 + body + 2) << "the right wing stops short of the body";
    EXPECT_GE(rightInner, 60.65) << "the right wing reaches past the body";
}

}  // namespace
