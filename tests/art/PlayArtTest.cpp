// The play-view and map art: every name the game asks for, each a still picture, with the
// sizes the gameplay screen, the pause overlay, the time bar and the map's scenery rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "vector/Bitmap.h"
#include "vector/Library.h"
#include "vector/MovieClip.h"

namespace {

using core::Rect;

vec::Library& library() {
    static vec::Library lib(std::string(MOSSBANK_SOURCE_ASSETS) + "/art", std::string(MOSSBANK_SOURCE_ASSETS) + "/fonts");
    return lib;
}

std::vector<std::string> numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

// The play-view atlas names less the eight text textures made by code.
std::vector<std::string> gameAssetNames() {
    std::vector<std::string> names = numbered("ele", 1, 7);
    for (const auto& group : {numbered("grassPart", 1, 28), numbered("Z", 1, 12), numbered("sleep", 1, 12)})
        names.insert(names.end(), group.begin(), group.end());
    for (const char* name : {"pauseBG", "resume_btn", "ray", "star1", "star2", "star3", "star4",
                             "sheepAmazingEffect", "bonusPiece", "bonusMagnet", "bonusTime", "bonusBulb",
                             "clickText", "bubble", "menu_btn", "pause_btn", "hint_btn", "continue_btn",
                             "menuPanel", "t1", "t2", "t3", "openClosePanel", "panelCloseButton",
                             "panelOpenButton"})
        names.emplace_back(name);
    return names;
}

class PlayArt : public ::testing::Test {
protected:
    vec::MovieClipPtr make(const std::string& symbol) {
        vec::MovieClipPtr clip = library().create(symbol);
        EXPECT_TRUE(clip) << symbol << ": " << library().error();
        return clip;
    }

    // The child's bounds in its own coordinates, as the atlas crops it.
    static Rect own(const vec::DisplayObject& child) { return child.getBounds(&child); }

    // A named child that is a single still picture (no timeline of its own).
    static const vec::DisplayObject* still(const vec::MovieClip& clip, const std::string& name) {
        const vec::DisplayObject* child = clip.getChildByName(name);
        EXPECT_NE(child, nullptr) << "missing " << name;
        if (const auto* inner = dynamic_cast<const vec::MovieClip*>(child)) {
            EXPECT_EQ(inner->totalFrames(), 1) << name << " has a timeline";
        }
        return child;
    }

    static const vec::Bitmap* firstBitmap(const vec::DisplayObject& object) {
        if (const auto* bitmap = dynamic_cast<const vec::Bitmap*>(&object))
            return bitmap;
        if (const auto* list = object.children())
            for (const auto& child : *list)
                if (const vec::Bitmap* found = firstBitmap(*child))
                    return found;
        return nullptr;
    }
};

TEST_F(PlayArt, GameAssetsHoldsEveryPlayViewNameAsAStillAndNoneOfTheCodeMadeTexts) {
    auto clip = make("GameAssets");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 1);
    for (const std::string& name : gameAssetNames()) {
        const vec::DisplayObject* child = still(*clip, name);
        if (child) {
            EXPECT_GT(own(*child).width * own(*child).height, 0) << name << " draws nothing";
        }
    }
    for (const auto& text : {"btn_resume", "btn_restart", "btn_mainmenu", "effectText1", "effectText2",
                             "effectText3", "effectText4", "effectText5"})
        EXPECT_EQ(clip->getChildByName(text), nullptr) << text << " is made by code and must not clash";
}

TEST_F(PlayArt, GameAssetsSizesFitHowTheGamePlacesThem) {
    auto clip = make("GameAssets");
    ASSERT_TRUE(clip);
    auto box = [&](const std::string& name) {
        const vec::DisplayObject* child = clip->getChildByName(name);
        return child ? own(*child) : Rect{};
    };

    // The fact text box lies at (80, 110), 1750 x 400, and must be above the screen edge when
    // the panel is open at 0.8 of its height.
    const Rect panel = box("openClosePanel");
    EXPECT_GE(panel.width, 1830);
    EXPECT_GE(panel.height * 0.8, 510);
    EXPECT_NEAR(box("panelCloseButton").height, box("panelOpenButton").height, 0.5);

    // The break marker grows about half of 608.35 x 570.65; all three frames share that size.
    for (const auto& name : {"t1", "t2", "t3"}) {
        EXPECT_NEAR(box(name).width, 608.35, 3) << name;
        EXPECT_NEAR(box(name).height, 570.65, 3) << name;
    }

    // Bonus marks are stretched to a square, so the icons must already be square.
    for (const auto& name : {"bonusPiece", "bonusMagnet", "bonusTime", "bonusBulb"}) {
        EXPECT_NEAR(box(name).width, box(name).height, 0.5) << name;
        EXPECT_GE(box(name).width, 150) << name;
    }

    // The resume button's top lies 1165.5 below the panel's, inside the panel; the panel fits
    // the design screen so it is centred whole on a 4:3 stage.
    const Rect pause = box("pauseBG"), resume = box("resume_btn");
    EXPECT_GE(pause.height, 1165.5 + resume.height);
    EXPECT_LE(resume.width, pause.width + 0.5);
    EXPECT_LE(pause.width, 2048);
    EXPECT_LE(pause.height, 1536);

    // One size for the whole completion flip-book: all frames take ele1's scales.
    for (const std::string& name : numbered("ele", 2, 7)) {
        EXPECT_NEAR(box(name).width, box("ele1").width, 0.5) << name;
        EXPECT_NEAR(box(name).height, box("ele1").height, 0.5) << name;
    }

    // Each ray is centred on the stage centre, so its box is symmetric about its origin, and long
    // enough (x 15.12) to reach the corners while staying inside an atlas page.
    const Rect ray = box("ray");
    EXPECT_NEAR(ray.left() + ray.right(), 0, 0.5);
    EXPECT_NEAR(ray.top() + ray.bottom(), 0, 0.5);
    EXPECT_GE(ray.width, 170);
    EXPECT_LE(ray.width, 200);
}

TEST_F(PlayArt, SleepingSheepGrowsByExactlyItsRiseSoItsFeetStayPut) {
    // The pause track puts each picture's top-left at x -3.25 and y 468.25 for sleep1,
    // 419.25 for sleep7 and 468.25 again for sleep12.
    auto clip = make("GameAssets");
    ASSERT_TRUE(clip);
    std::vector<Rect> boxes;
    for (const std::string& name : numbered("sleep", 1, 12)) {
        const vec::DisplayObject* child = clip->getChildByName(name);
        ASSERT_NE(child, nullptr) << name;
        boxes.push_back(own(*child));
    }
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes[i].width, boxes[0].width, 0.5) << "sleep" << i + 1;
        EXPECT_NEAR(boxes[i].bottom(), boxes[0].bottom(), 0.5) << "sleep" << i + 1;
    }
    EXPECT_NEAR(boxes[6].height - boxes[0].height, 468.25 - 419.25, 0.5);
    EXPECT_NEAR(boxes[11].height, boxes[0].height, 0.5);
}

TEST_F(PlayArt, GrassSymbolSpacesTheSameTwentyEightBlades) {
    auto grass = make("grassSymbol");
    auto game = make("GameAssets");
    ASSERT_TRUE(grass && game);
    ASSERT_EQ(grass->numChildren(), 28);
    for (int i = 0; i < 28; ++i) {
        const vec::DisplayObject* blade = grass->getChildAt(i);
        const vec::DisplayObject* part = game->getChildByName("grassPart" + std::to_string(i + 1));
        ASSERT_NE(part, nullptr);
        const Rect b = own(*blade), p = own(*part);
        EXPECT_NEAR(b.width, p.width, 0.05) << "blade " << i;
        EXPECT_NEAR(b.height, p.height, 0.05) << "blade " << i;
        // The bar reads a gap as next x - width - x, so each blade starts at its own origin.
        EXPECT_NEAR(b.x, 0, 0.05) << "blade " << i;
        if (i < 27) {
            const vec::DisplayObject* next = grass->getChildAt(i + 1);
            const double gap = next->x() - blade->width() - blade->x();
            EXPECT_GE(gap, 0) << "blade " << i << " overlaps the next";
            EXPECT_LE(gap, 20) << "blade " << i;
        }
    }
}

TEST_F(PlayArt, BackgroundLiesAtPositiveCoordinatesAndCoversTheDesignScreen) {
    auto back = make("BackgoundViewAssets");
    ASSERT_TRUE(back);
    const Rect b = back->getBounds(back.get());
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_NEAR(b.x, 0, 0.5);
    EXPECT_NEAR(b.y, 0, 0.5);
    EXPECT_GE(b.right(), 2047.5);
    EXPECT_GE(b.bottom(), 1535.5);
}

TEST_F(PlayArt, MapHasFortyNineSpotsTheBlinkAndASnowMaskOverTheFlakeArea) {
    auto map = make("MapAssets");
    ASSERT_TRUE(map);
    const vec::DisplayObject* back = still(*map, "mapBack");
    ASSERT_NE(back, nullptr);
    const Rect land = own(*back);
    std::vector<core::Point> centres;
    for (const std::string& name : numbered("spot", 0, 48)) {
        const vec::DisplayObject* spot = still(*map, name);
        if (!spot)
            continue;
        const Rect s = spot->getBounds(map.get());
        EXPECT_GE(s.x, land.x) << name;
        EXPECT_LE(s.right(), land.right()) << name;
        EXPECT_GE(s.y, land.y) << name;
        EXPECT_LE(s.bottom(), land.bottom()) << name;
        const core::Point c{s.x + s.width / 2, s.y + s.height / 2};
        for (const core::Point& other : centres)
            EXPECT_GT(std::hypot(c.x - other.x, c.y - other.y), 40) << name << " sits on another spot";
        centres.push_back(c);
    }
    const vec::DisplayObject* eyes = still(*map, "snowManEyes");
    ASSERT_NE(eyes, nullptr);
    const Rect e = eyes->getBounds(map.get());
    EXPECT_TRUE(e.x >= land.x && e.right() <= land.right() && e.y >= land.y && e.bottom() <= land.bottom());
    const vec::DisplayObject* flake = still(*map, "snowFlake");
    ASSERT_NE(flake, nullptr);
    EXPECT_LE(own(*flake).width, 60);

    // One pixel per design unit from (1075.2, 577.6); flakes sample pixels (123..849, 10..610).
    const vec::DisplayObject* maskChild = still(*map, "snowMask");
    ASSERT_NE(maskChild, nullptr);
    const vec::Bitmap* mask = firstBitmap(*maskChild);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->bitmapData());
    const media::Bitmap& pixels = *mask->bitmapData();
    EXPECT_GE(pixels.width(), 850);
    EXPECT_GE(pixels.height(), 611);
    const Rect placed = mask->getBounds(map.get());
    EXPECT_NEAR(placed.x, 1075.2, 0.05);
    EXPECT_NEAR(placed.y, 577.6, 0.05);
    EXPECT_NEAR(placed.width, pixels.width(), 0.05);
    int opaque = 0, total = 0;
    for (int y = 10; y <= 610; y += 10)
        for (int x = 123; x <= 849; x += 10, ++total)
            opaque += (pixels.getPixel32(x, y) >> 24) == 0xFF;
    EXPECT_GT(opaque, total / 3) << "snow would hardly fall";
    EXPECT_LT(opaque, total) << "the mask does not shape the snow";
}

TEST_F(PlayArt, SheepWalkFramesShareOneSize) {
    auto walk = make("MapSheepWalk");
    ASSERT_TRUE(walk);
    ASSERT_GE(walk->numChildren(), 2);
    const Rect first = own(*still(*walk, "sheepWalk1"));
    for (int i = 2; i <= walk->numChildren(); ++i) {
        const vec::DisplayObject* frame = still(*walk, "sheepWalk" + std::to_string(i));
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(own(*frame).width, first.width, 0.5) << i;
        EXPECT_NEAR(own(*frame).height, first.height, 0.5) << i;
    }
}

TEST_F(PlayArt, ButterflyWingsMeetTheirBodiesAtTheRestPose) {
    // Rest pose: left wing's top-left, body's top-left; the right wing mirrors the left about the body.
    struct Pose {
        const char* wing;
        const char* body;
        double wingX, bodyX, rightWingX;
    };
    auto art = make("MapButterflies");
    ASSERT_TRUE(art);
    for (const Pose& p : {Pose{"butterfly1Wing", "butterfly1Body", 2.85, 66, 139.75},
                          Pose{"butterfly3Wing", "butterfly3Body", 0.4, 59.45, 150.8}}) {
        const vec::DisplayObject* wing = still(*art, p.wing);
        const vec::DisplayObject* body = still(*art, p.body);
        ASSERT_TRUE(wing && body);
        const double wingWidth = own(*wing).width, bodyWidth = own(*body).width;
        const double leftInner = p.wingX + wingWidth, rightInner = p.rightWingX - wingWidth;
        EXPECT_GE(leftInner, p.bodyX - 2) << p.wing << " stops short of the body";
        EXPECT_LE(leftInner, p.bodyX + bodyWidth) << p.wing << " crosses the body";
        EXPECT_LE(rightInner, p.bodyX + bodyWidth + 2) << p.wing << " (mirrored) stops short of the body";
        EXPECT_GE(rightInner, p.bodyX) << p.wing << " (mirrored) crosses the body";
    }
}

}  // namespace
