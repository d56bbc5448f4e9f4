// The main-menu art set: AssetsHolder.svg must carry one still child under every
// name that the atlas set pages from it, spelled exactly as the game asks for it.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

TEST_F(AssetsHolderArt, EveryChildIsAStillWithSomethingToDraw) {
    for (const auto& [name, nodes] : namedChildren()) {
        const pugi::xml_node child = nodes.front();
        EXPECT_STREQ(child.name(), "g") << name;
        EXPECT_FALSE(child.attribute("data-timeline")) << name << " has a timeline";
        EXPECT_FALSE(child.find_node([](pugi::xml_node n) {
            return n.attribute("data-timeline") || n.attribute("data-frame");
        })) << name << " holds frames; only frame 0 would ever be paged";
        EXPECT_TRUE(child.find_node([](pugi::xml_node n) {
            const std::string_view tag = n.name();
            return tag == "path" || tag == "rect" || tag == "circle" || tag == "ellipse" || tag == "line" ||
                   tag == "polyline" || tag == "polygon" || tag == "text" || tag == "image" || tag == "use";
        })) << name << " draws nothing, so it would have empty bounds";
    }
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

}  // namespace
