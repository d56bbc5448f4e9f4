// The clips shown as vectors on the classic display: each file must carry every named
// part the game reaches for, with the frames it jumps to, in the SVG subset our art
// loader reads.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string artPath(const std::string& symbol) {
    return std::string(MOSSBANK_SOURCE_ASSETS) + "/art/" + symbol + ".svg";
}

struct Symbol {
    const char* name;
    int frames;  // 1 for a clip without a timeline
    std::vector<std::string> parts;
};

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

void PrintTo(const Symbol& symbol, std::ostream* os) { *os << symbol.name; }

bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// The containers whose element children are the clip's named parts, one per frame.
std::vector<pugi::xml_node> frameContainers(const pugi::xml_node& root) {
    if (!root.attribute("data-timeline"))
        return {root};
    std::vector<pugi::xml_node> frames;
    for (pugi::xml_node child : root.children())
        if (isElement(child) && child.attribute("data-frame"))
            frames.push_back(child);
    return frames;
}

std::map<std::string, pugi::xml_node> namedParts(const pugi::xml_node& container) {
    std::map<std::string, pugi::xml_node> parts;
    for (pugi::xml_node child : container.children())
        if (isElement(child) && child.attribute("id") && std::strcmp(child.name(), "defs") != 0)
            parts[child.attribute("id").value()] = child;
    return parts;
}

void forEachElement(const pugi::xml_node& node, const std::function<void(const pugi::xml_node&)>& visit) {
    for (pugi::xml_node child : node.children())
        if (isElement(child)) {
            visit(child);
            forEachElement(child, visit);
        }
}

class ClassicScreen : public ::testing::TestWithParam<Symbol> {
protected:
    void SetUp() override {
        const std::string path = artPath(GetParam().name);
        const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
        ASSERT_TRUE(parsed) << path << ": " << parsed.description() << " at byte " << parsed.offset;
        root = doc.child("svg");
        ASSERT_TRUE(root) << path << " has no svg root";
    }

    pugi::xml_document doc;
    pugi::xml_node root;
};

TEST_P(ClassicScreen, EveryFrameCarriesEveryNamedPart) {
    const auto frames = frameContainers(root);
    ASSERT_EQ(static_cast<int>(frames.size()), GetParam().frames);
    for (size_t f = 0; f < frames.size(); ++f) {
        const auto parts = namedParts(frames[f]);
        for (const std::string& part : GetParam().parts)
            EXPECT_TRUE(parts.count(part)) << "frame " << f + 1 << " lacks " << part;
    }
}

TEST_P(ClassicScreen, StaysInsideTheLoaderSubset) {
    const std::set<std::string> forbidden = {"style", "clipPath", "mask", "filter", "pattern", "symbol",
                                             "marker", "foreignObject", "textPath", "tspan", "switch"};
    const std::set<std::string> faces = {"Allgemeine", "MyriadPro-Regular"};
    std::set<std::string> defined;
    forEachElement(root, [&](const pugi::xml_node& n) {
        if (n.attribute("id") && n.parent() && std::strcmp(n.parent().name(), "defs") == 0)
            defined.insert(n.attribute("id").value());
    });
    forEachElement(root, [&](const pugi::xml_node& n) {
        const std::string tag = n.name();
        EXPECT_FALSE(forbidden.count(tag)) << "<" << tag << "> is outside the subset";
        EXPECT_FALSE(n.attribute("class")) << "class attribute on <" << tag << ">";
        if (tag == "text") {
            EXPECT_TRUE(faces.count(n.attribute("font-family").value()))
                << "text in face '" << n.attribute("font-family").value() << "'";
        }
        if (tag == "use") {
            const std::string href = n.attribute("href").value();
            ASSERT_FALSE(href.empty()) << "<use> without href";
            if (href[0] == '#') {
                EXPECT_TRUE(defined.count(href.substr(1))) << href << " names nothing in defs";
            }
        }
        for (const char* length : {"x", "y", "width", "height", "font-size", "stroke-width"}) {
            const std::string v = n.attribute(length).value();
            EXPECT_EQ(v.find('%'), std::string::npos) << "percent " << length << " on <" << tag << ">";
        }
    });
}

TEST_P(ClassicScreen, NamesAreUniqueAmongSiblings) {
    auto check = [](const pugi::xml_node& parent) {
        std::set<std::string> seen;
        for (pugi::xml_node child : parent.children())
            if (isElement(child) && child.attribute("id")) {
                EXPECT_TRUE(seen.insert(child.attribute("id").value()).second)
                    << "id " << child.attribute("id").value() << " twice under <" << parent.name() << ">";
            }
    };
    check(root);
    forEachElement(root, check);
}

INSTANTIATE_TEST_SUITE_P(Symbols, ClassicScreen, ::testing::ValuesIn(kSymbols),
                         [](const ::testing::TestParamInfo<Symbol>& info) { return std::string(info.param.name); });

double number(const pugi::xml_node& n, const char* attribute) { return n.attribute(attribute).as_double(); }

std::string markup(const pugi::xml_node& n) {
    struct Collect : pugi::xml_writer {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } out;
    n.print(out, "", pugi::format_raw);
    return out.text;
}

TEST(ClassicScreenDetails, BossFramesChangeOnlyThePicture) {
    // The game wires continue_btn and stretches back_mc on frame 1, then jumps to the
    // boss's frame: both must be the same parts, drawn the same, on every frame.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(artPath("BossesAssets").c_str()));
    const auto frames = frameContainers(doc.child("svg"));
    ASSERT_EQ(frames.size(), 6u);
    const auto first = namedParts(frames.front());
    std::set<std::string> pictures;
    for (size_t f = 0; f < frames.size(); ++f) {
        const auto parts = namedParts(frames[f]);
        for (const char* kept : {"back_mc", "continue_btn"}) {
            ASSERT_TRUE(parts.count(kept)) << "frame " << f + 1;
            EXPECT_EQ(markup(parts.at(kept)), markup(first.at(kept))) << kept << " differs on frame " << f + 1;
        }
        pictures.insert(markup(frames[f]));
    }
    EXPECT_EQ(pictures.size(), 6u) << "two bosses share a picture";
}

TEST(ClassicScreenDetails, QuestionFieldHoldsBothLinesOfAQuestion) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(artPath("MessageBoxPopup").c_str()));
    const pugi::xml_node field = doc.child("svg").find_child_by_attribute("text", "id", "title_txt");
    ASSERT_TRUE(field) << "title_txt is not a text element under the root";
    EXPECT_TRUE(field.attribute("data-textfield")) << "title_txt is a static caption, not a field";
    EXPECT_STREQ(field.attribute("data-align").value(), "center");
    const double size = number(field, "font-size");
    ASSERT_GT(size, 0.0);
    // The questions carry a line break, so the box must fit two lines of its own font.
    EXPECT_GE(number(field, "data-height"), 2.0 * size);
    const pugi::xml_node box = doc.child("svg");
    const double width = number(field, "data-width");
    EXPECT_GT(width, 0.0);
    EXPECT_LE(number(field, "x") + width, number(box, "width")) << "field overhangs the box";
}

TEST(ClassicScreenDetails, ProgressFillStartsAtItsOriginAndIsFullWidthAt962) {
    // setProgress sets the bar's width to 962 * p: its drawing must span exactly
    // x = 0 .. 962 in its own units, with nothing (no stroke, no offset) widening it.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(artPath("progressBar").c_str()));
    const pugi::xml_node bar = doc.child("svg").find_child_by_attribute("g", "id", "bar");
    ASSERT_TRUE(bar);
    double left = 1e9, right = -1e9;
    int shapes = 0;
    forEachElement(bar, [&](const pugi::xml_node& n) {
        ASSERT_STREQ(n.name(), "rect") << "the fill is made of rects so its extent can be checked";
        EXPECT_FALSE(n.attribute("transform"));
        const std::string stroke = n.attribute("stroke").value();
        EXPECT_TRUE(stroke.empty() || stroke == "none") << "a stroke widens the bar beyond 962";
        left = std::min(left, number(n, "x"));
        right = std::max(right, number(n, "x") + number(n, "width"));
        ++shapes;
    });
    ASSERT_GT(shapes, 0);
    EXPECT_DOUBLE_EQ(left, 0.0);
    EXPECT_DOUBLE_EQ(right, 962.0);
}

}  // namespace
