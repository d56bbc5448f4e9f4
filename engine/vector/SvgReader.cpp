/*
 * Reads an SVG file into a ClipTemplate, a tree of clips, shapes, texts and images laid out in
 * frames. After loading, parsing and indexing ids, control runs through timelineOf, contentOf and
 * element, which call each other down the XML tree, with element picking a handler by tag name.
 * Style is handed down by value, while opacity, visibility, filters and transform go into a node's
 * placement. Gradients, images and used definitions are built on first need and kept in maps. A
 * failure throws ArtError from whatever depth, and read turns it into file, line and message.
 */
#include "vector/SvgReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "media/FileBytes.h"
#include "media/Png.h"
#include "vector/SvgPathData.h"
#include "vector/SvgValues.h"

namespace vec {
namespace {

// Thrown inside the reader only; readSvgSymbol turns it into the error text.
struct ArtError {
  std::ptrdiff_t offset;
  std::string message;
};

// Inherited presentation properties.
struct Style {
  Paint fill = Paint::solid(0x000000);
  double fillOpacity = 1;
  VectorShape::FillRule fillRule = VectorShape::FillRule::NonZero;
  // A default Paint is what "none" yields too, so nothing is stroked until a stroke is given.
  Paint stroke;
  double strokeOpacity = 1;
  StrokeStyle strokeStyle;
  std::string fontFamily = "Allgemeine";
  double fontSize = 16;
  std::string textAnchor = "start";
};

// Drops a namespace prefix, so "svg:path" is handled as "path". The view points into the
// document's own text.
std::string_view localName(const pugi::xml_node& n) {
  std::string_view name = n.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// True when the matrix has no skew, that is when its two axes stay at right angles. Scaling by 2
// and 3 gives a dot product of 0 and passes; a = 1, b = 0, c = 1, d = 1 gives 1 and fails. The
// tolerance grows with the square of the scale, as the dot product does.
bool representable(const core::Matrix& m) {
  const double scale = std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d), 1e-9});
  return std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * scale * scale;
}

// Serves one file: the text, the document and the maps belong to a single read. It holds the
// symbol lookup by reference, so that must outlive it.
class Reader {
 public:
  Reader(std::filesystem::path file, const SymbolLookup& symbols) : file_(std::move(file)), symbols_(symbols) {}

  std::shared_ptr<const ClipTemplate> read(std::string& error) {
    std::string why;
    const auto bytes = media::readFileBytes(file_, why);
    if (!bytes) {
      error = file_.string() + ": " + why;
      return nullptr;
    }
    text_.assign(bytes->begin(), bytes->end());
    // load_buffer parses a copy, so text_ stays as it was read and where can still count lines in
    // it. The extra flag keeps white space that is the only content of an element.
    const pugi::xml_parse_result parsed =
        doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
      error = where(parsed.offset) + ": " + parsed.description();
      return nullptr;
    }
    try {
      const pugi::xml_node root = doc_.document_element();
      if (localName(root) != "svg") throw ArtError{root.offset_debug(), "the root element is not <svg>"};
      // Must come before any content is built, since a use or a url() may refer to an element
      // further down the file.
      indexIds(root);
      auto clip = std::make_shared<ClipTemplate>();
      clip->timeline = timelineOf(root, Style{});
      return clip;
    } catch (const ArtError& e) {
      error = where(e.offset) + ": " + e.message;
      return nullptr;
    }
  }

 private:
  // Counts the newlines before the offset: with "a\nb" and offset 2, the line is 2. The offset is
  // clamped to the text at both ends.
  std::string where(std::ptrdiff_t offset) const {
    long line = 1;
    const auto end = std::min<std::size_t>(offset < 0 ? 0 : static_cast<std::size_t>(offset), text_.size());
    for (std::size_t i = 0; i < end; ++i)
      if (text_[i] == '\n') ++line;
    return file_.string() + ":" + std::to_string(line);
  }

  [[noreturn]] void fail(const pugi::xml_node& n, std::string message) const {
    throw ArtError{n.offset_debug(), std::move(message)};
  }

  // Indexes what lies below the given node, not the node itself. When an id occurs twice, emplace
  // keeps the first in document order. The depth limit ends the recursion with an error instead of
  // exhausting the stack.
  void indexIds(const pugi::xml_node& n, int depth = 0) {
    if (depth > 256) fail(n, "art nested too deep");
    for (const pugi::xml_node& c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      if (const char* id = c.attribute("id").as_string(nullptr)) ids_.emplace(id, c);
      indexIds(c, depth + 1);
    }
  }

  // Attribute, with the style attribute's declaration winning.
  std::optional<std::string> property(const pugi::xml_node& n, const char* name) const {
    if (const auto style = n.attribute("style")) {
      for (const auto& [k, v] : parseSvgStyle(style.value()))
        if (k == name) return v;
    }
    if (const auto a = n.attribute(name)) return std::string(a.value());
    return std::nullopt;
  }

  // A missing or blank value gives the fallback, while text that is not a number ends the read
  // with an error. The lookup goes through property, so a style declaration overrides a geometry
  // attribute as well.
  double number(const pugi::xml_node& n, const char* name, double fallback) const {
    const auto v = property(n, name);
    if (!v || trimmed(*v).empty()) return fallback;
    const auto parsed = parseSvgNumber(*v);
    if (!parsed) fail(n, std::string("bad number in ") + name + "=\"" + *v + "\"");
    return *parsed;
  }

  // A gradient coordinate: a number, a fraction, or a percentage.
  double coordinate(const pugi::xml_node& n, const char* name, double fallback) const {
    auto v = property(n, name);
    if (!v) return fallback;
    std::string_view s = trimmed(*v);
    // A percentage is returned as a fraction: "50%" becomes 0.5.
    const bool percent = !s.empty() && s.back() == '%';
    if (percent) s.remove_suffix(1);
    const auto parsed = parseSvgNumber(s);
    if (!parsed) fail(n, std::string("bad number in ") + name + "=\"" + *v + "\"");
    return percent ? *parsed / 100 : *parsed;
  }

  double opacity(const pugi::xml_node& n, const char* name) const {
    return std::clamp(number(n, name, 1), 0.0, 1.0);
  }

  core::Matrix transformOf(const pugi::xml_node& n) const {
    const auto t = property(n, "transform");
    if (!t) return {};
    const auto m = parseSvgTransform(*t);
    if (!m) fail(n, "bad transform \"" + *t + "\"");
    return *m;
  }

  // `inherited` is the parent's paint for the same property, returned for "inherit". A default
  // Paint means that nothing is painted. Text that matches no keyword and no reference must be a
  // colour, or the read fails.
  Paint paint(const pugi::xml_node& n, const std::string& value, const Paint& inherited) {
    const std::string_view v = trimmed(value);
    if (v == "inherit") return inherited;
    if (v == "none" || v == "transparent") return {};
    if (v == "currentColor") return Paint::solid(0x000000);
    if (v.substr(0, 4) == "url(") {
      const auto close = v.find(')');
      // Cuts out what lies between the brackets: in "url(#a)" the closing one is at 6, so two
      // characters from 4 give "#a", and the id is "a". Without a closing bracket the rest of the
      // value is used.
      std::string_view ref = trimmed(v.substr(4, close == std::string_view::npos ? v.npos : close - 4));
      if (!ref.empty() && ref.front() == '#') ref.remove_prefix(1);
      return Paint::of(gradient(n, std::string(ref), 0));
    }
    const auto rgb = parseSvgColor(v);
    if (!rgb) fail(n, "bad colour \"" + value + "\"");
    return Paint::solid(*rgb);
  }

  // Builds the gradient once per id; later users share the finished one. `user` is the node that
  // errors about a missing or wrong id point to, and `depth` counts the references followed so
  // far.
  std::shared_ptr<const Gradient> gradient(const pugi::xml_node& user, const std::string& id, int depth) {
    if (const auto it = gradients_.find(id); it != gradients_.end()) return it->second;
    const auto found = ids_.find(id);
    if (found == ids_.end()) fail(user, "no gradient with id \"" + id + "\"");
    const pugi::xml_node g = found->second;
    const auto kind = localName(g);
    if (kind != "linearGradient" && kind != "radialGradient") fail(user, "\"" + id + "\" is not a gradient");
    // A gradient enters the map only when finished, so one that refers back to itself is never
    // found there and would recurse without end; the depth stops it.
    if (depth > 16) fail(g, "gradient references loop");

    auto out = std::make_shared<Gradient>();
    // A referenced gradient lends what this one leaves out.
    pugi::xml_node base;
    if (const char* href = g.attribute("href").as_string(g.attribute("xlink:href").as_string(nullptr))) {
      std::string ref = href;
      if (!ref.empty() && ref[0] == '#') ref.erase(0, 1);
      *out = *gradient(g, ref, depth + 1);
      // The reference has just been resolved, so the id is known to be in the map. From here on a
      // non-null `base` means that coordinates left out keep the copied values instead of the
      // defaults.
      base = ids_[ref];
    } else {
      out->boundingBoxUnits = true;
    }
    // Comes from this element's own tag, after the copy, so a radial gradient can borrow the stops
    // of a linear one.
    out->kind = kind == "linearGradient" ? Gradient::Kind::Linear : Gradient::Kind::Radial;
    if (const auto units = property(g, "gradientUnits"))
      out->boundingBoxUnits = trimmed(*units) != "userSpaceOnUse";
    if (property(g, "gradientTransform")) {
      const auto m = parseSvgTransform(*property(g, "gradientTransform"));
      if (!m) fail(g, "bad gradientTransform");
      out->transform = *m;
    }
    if (const auto spread = property(g, "spreadMethod")) {
      const auto s = trimmed(*spread);
      out->spread = s == "reflect" ? Gradient::Spread::Reflect
                    : s == "repeat" ? Gradient::Spread::Repeat
                                    : Gradient::Spread::Pad;
    }
    if (out->kind == Gradient::Kind::Linear) {
      out->x1 = coordinate(g, "x1", base ? out->x1 : 0);
      out->y1 = coordinate(g, "y1", base ? out->y1 : 0);
      out->x2 = coordinate(g, "x2", base ? out->x2 : 1);
      out->y2 = coordinate(g, "y2", base ? out->y2 : 0);
    } else {
      out->cx = coordinate(g, "cx", base ? out->cx : 0.5);
      out->cy = coordinate(g, "cy", base ? out->cy : 0.5);
      out->r = coordinate(g, "r", base ? out->r : 0.5);
      out->fx = coordinate(g, "fx", out->cx);
      out->fy = coordinate(g, "fy", out->cy);
    }
    std::vector<GradientStop> stops;
    for (const pugi::xml_node& s : g.children()) {
      if (s.type() != pugi::node_element || localName(s) != "stop") continue;
      GradientStop stop;
      stop.offset = std::clamp(coordinate(s, "offset", 0), 0.0, 1.0);
      // Offsets never run backwards: a stop at 0.3 after one at 0.5 is moved to 0.5.
      if (!stops.empty()) stop.offset = std::max(stop.offset, stops.back().offset);
      if (const auto c = property(s, "stop-color")) {
        const auto rgb = parseSvgColor(*c);
        if (!rgb) fail(s, "bad colour \"" + *c + "\"");
        stop.rgb = *rgb;
      }
      stop.alpha = opacity(s, "stop-opacity");
      stops.push_back(stop);
    }
    // Own stops replace the borrowed ones as a whole and are not mixed with them; with none of its
    // own, the gradient keeps those of its base.
    if (!stops.empty()) out->stops = std::move(stops);
    gradients_[id] = out;
    return out;
  }

  // Starts from a copy of the parent's style and replaces only what the node states, so siblings
  // do not affect each other.
  Style styleOf(const pugi::xml_node& n, const Style& parent) {
    Style s = parent;
    if (const auto v = property(n, "fill")) s.fill = paint(n, *v, parent.fill);
    // Tested first because opacity returns 1 for a missing property, which would wipe out the
    // inherited value. The numeric properties below are tested for the same reason.
    if (property(n, "fill-opacity")) s.fillOpacity = opacity(n, "fill-opacity");
    if (const auto v = property(n, "fill-rule"))
      s.fillRule = trimmed(*v) == "evenodd" ? VectorShape::FillRule::EvenOdd : VectorShape::FillRule::NonZero;
    if (const auto v = property(n, "stroke")) s.stroke = paint(n, *v, parent.stroke);
    if (property(n, "stroke-opacity")) s.strokeOpacity = opacity(n, "stroke-opacity");
    if (property(n, "stroke-width")) s.strokeStyle.width = std::max(0.0, number(n, "stroke-width", 1));
    if (property(n, "stroke-miterlimit")) s.strokeStyle.miterLimit = std::max(1.0, number(n, "stroke-miterlimit", 4));
    if (const auto v = property(n, "stroke-linecap")) {
      const auto c = trimmed(*v);
      s.strokeStyle.cap = c == "round" ? StrokeStyle::Cap::Round
                          : c == "square" ? StrokeStyle::Cap::Square
                                          : StrokeStyle::Cap::Butt;
    }
    if (const auto v = property(n, "stroke-linejoin")) {
      const auto j = trimmed(*v);
      s.strokeStyle.join = j == "round" ? StrokeStyle::Join::Round
                           : j == "bevel" ? StrokeStyle::Join::Bevel
                                          : StrokeStyle::Join::Miter;
    }
    // Only the first family of a list is kept, without quotes: "'Main Font', serif" gives "Main
    // Font".
    if (const auto v = property(n, "font-family")) {
      std::string f(trimmed(*v));
      f.erase(std::remove(f.begin(), f.end(), '\''), f.end());
      f.erase(std::remove(f.begin(), f.end(), '"'), f.end());
      if (const auto comma = f.find(','); comma != std::string::npos) f.resize(comma);
      s.fontFamily = f;
    }
    if (property(n, "font-size")) s.fontSize = std::max(1.0, number(n, "font-size", 16));
    if (const auto v = property(n, "text-anchor")) s.textAnchor = std::string(trimmed(*v));
    return s;
  }

  // Reads a run of name(arguments) entries, such as "glow(#ff0000 1 4 4 2 inner)", into filters in
  // the order written. No attribute means no filters; an unknown name or a wrong number of
  // arguments ends the read with an error.
  FilterList filtersOf(const pugi::xml_node& n) const {
    FilterList out;
    const char* spec = n.attribute("data-filter").as_string(nullptr);
    if (!spec) return out;
    std::string_view s = spec;
    while (!trimmed(s).empty()) {
      s = trimmed(s);
      // The first closing bracket ends the entry, so an argument cannot contain brackets itself.
      const auto open = s.find('('), close = s.find(')');
      if (open == s.npos || close == s.npos || close < open) fail(n, "bad data-filter \"" + std::string(spec) + "\"");
      const std::string_view name = trimmed(s.substr(0, open));
      std::vector<std::string> args;
      std::istringstream in(std::string(s.substr(open + 1, close - open - 1)));
      // Arguments are split at white space and lose trailing commas, so "4, 4" is two arguments
      // but "4,4" stays one.
      for (std::string a; in >> a;) {
        while (!a.empty() && a.back() == ',') a.pop_back();
        if (!a.empty()) args.push_back(a);
      }
      // Only moves the view on; `name` still points into the attribute's text and stays valid.
      s.remove_prefix(close + 1);
      // Positional numbers, then the optional words inner and knockout.
      std::vector<std::string> words;
      // The words are taken off the end, in either order, before counting, so the counts below
      // cover the positional arguments alone. The glow above is left with five.
      while (!args.empty() && (args.back() == "inner" || args.back() == "knockout")) {
        words.push_back(args.back());
        args.pop_back();
      }
      const auto has = [&](const char* w) { return std::find(words.begin(), words.end(), w) != words.end(); };
      const auto num = [&](std::size_t i) {
        const auto v = parseSvgNumber(args[i]);
        if (!v) fail(n, "bad number \"" + args[i] + "\" in data-filter");
        return *v;
      };
      const auto color = [&](std::size_t i) {
        const auto v = parseSvgColor(args[i]);
        if (!v) fail(n, "bad colour \"" + args[i] + "\" in data-filter");
        return *v;
      };
      if (name == "glow" && args.size() == 5) {
        GlowFilter g;
        g.color = color(0);
        g.alpha = num(1);
        g.blurX = num(2);
        g.blurY = num(3);
        g.strength = num(4);
        g.quality = 2;
        g.inner = has("inner");
        g.knockout = has("knockout");
        out.emplace_back(g);
      } else if (name == "shadow" && args.size() == 7) {
        DropShadowFilter d;
        d.distance = num(0);
        d.angle = num(1);
        d.color = color(2);
        d.alpha = num(3);
        d.blurX = num(4);
        d.blurY = num(5);
        d.strength = num(6);
        d.quality = 2;
        d.inner = has("inner");
        d.knockout = has("knockout");
        out.emplace_back(d);
      } else {
        fail(n, "bad data-filter \"" + std::string(spec) + "\"");
      }
    }
    return out;
  }

  // A hidden element is still built, with its placement marked not visible, rather than dropped
  // from the tree.
  bool hidden(const pugi::xml_node& n) const {
    const auto d = property(n, "display");
    const auto v = property(n, "visibility");
    return (d && trimmed(*d) == "none") || (v && trimmed(*v) == "hidden");
  }

  // Takes the matrix from the caller, since each kind of element composes it differently. Without
  // an id the name is left as it was.
  void placeFrom(const pugi::xml_node& n, Placement& p, const core::Matrix& matrix) const {
    if (const char* id = n.attribute("id").as_string(nullptr)) p.name = id;
    p.matrix = matrix;
    p.alpha = opacity(n, "opacity");
    p.visible = !hidden(n);
    p.filters = filtersOf(n);
  }

  // The element children of a container in order, as frame content.
  std::vector<FrameChildPtr> contentOf(const pugi::xml_node& n, const Style& style, int depth) {
    // The depth grows with nested groups and with each use followed, so this bounds the recursion
    // over both.
    if (depth > 64) fail(n, "art nested too deep");
    std::vector<FrameChildPtr> out;
    for (const pugi::xml_node& c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      // A null result is an element that draws nothing, and it gets no place in the frame.
      if (auto t = element(c, style, depth)) out.push_back(std::move(t));
    }
    return out;
  }

  // Without data-timeline the children form a single unlabelled frame. With it, each direct child
  // group marked data-frame becomes a frame, in document order.
  TimelinePtr timelineOf(const pugi::xml_node& n, const Style& style, int depth = 0) {
    auto timeline = std::make_shared<Timeline>();
    if (!n.attribute("data-timeline")) {
      timeline->push_back({"", contentOf(n, style, depth + 1)});
      return timeline;
    }
    // Parts beside the frames show on every frame, as the same instances.
    std::vector<FrameChildPtr> before, after;
    std::vector<pugi::xml_node> frameNodes;
    for (const pugi::xml_node& c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      if (localName(c) == "g" && c.attribute("data-frame")) {
        frameNodes.push_back(c);
        continue;
      }
      // Whatever follows the first frame, even between two frames, goes to `after` and so comes
      // behind the content of every frame in the list.
      if (auto t = element(c, style, depth + 1)) (frameNodes.empty() ? before : after).push_back(std::move(t));
    }
    for (const pugi::xml_node& f : frameNodes) {
      const Style fs = styleOf(f, style);
      Frame frame;
      frame.label = f.attribute("data-label").as_string();
      frame.children = before;
      auto content = contentOf(f, fs, depth + 1);
      const core::Matrix m = transformOf(f);
      // A frame with no transform, opacity or filter of its own adds its parts directly. Otherwise
      // they go into one clip that carries these for all of them, and the frame's id is not used
      // as that clip's name.
      if (m == core::Matrix{} && !f.attribute("opacity") && !f.attribute("data-filter")) {
        frame.children.insert(frame.children.end(), content.begin(), content.end());
      } else {
        auto wrap = std::make_shared<ClipTemplate>();
        placeFrom(f, wrap->placement, m);
        wrap->placement.name.clear();
        wrap->timeline = std::make_shared<Timeline>(Timeline{{"", std::move(content)}});
        frame.children.push_back(std::move(wrap));
      }
      frame.children.insert(frame.children.end(), after.begin(), after.end());
      timeline->push_back(std::move(frame));
    }
    // Marked as a timeline but holding no frames: the children become one frame. They are all in
    // `before`, since `after` fills only once a frame was seen.
    if (timeline->empty()) timeline->push_back({"", before});
    return timeline;
  }

  // Picks the handler by tag name. The style passed on is the parent's, and handlers that need
  // style add the node's own. Null means that nothing is to be drawn, which is not an error.
  ArtTemplatePtr element(const pugi::xml_node& n, const Style& parentStyle, int depth) {
    const auto kind = localName(n);
    if (kind == "g" || kind == "svg") return group(n, parentStyle, depth);
    if (kind == "use") return use(n, parentStyle, depth);
    if (kind == "text") return text(n, parentStyle);
    if (kind == "image") return image(n);
    if (kind == "path" || kind == "rect" || kind == "circle" || kind == "ellipse" || kind == "line" ||
        kind == "polyline" || kind == "polygon")
      return shape(n, parentStyle);
    // defs, gradients, metadata and editor extras draw nothing themselves.
    return nullptr;
  }

  // The group's opacity and filters stay on the clip, to act on the group as a whole, while its
  // style is passed down to the children.
  std::shared_ptr<ClipTemplate> group(const pugi::xml_node& n, const Style& parentStyle, int depth) {
    const Style style = styleOf(n, parentStyle);
    auto clip = std::make_shared<ClipTemplate>();
    placeFrom(n, clip->placement, transformOf(n));
    clip->timeline = timelineOf(n, style, depth);
    return clip;
  }

  // A part wrapped in a clip of its own, for names and transforms a part cannot carry.
  std::shared_ptr<ClipTemplate> wrap(ArtTemplatePtr inner) {
    auto clip = std::make_shared<ClipTemplate>();
    clip->timeline = std::make_shared<Timeline>(Timeline{{"", {std::move(inner)}}});
    return clip;
  }

  ArtTemplatePtr use(const pugi::xml_node& n, const Style& parentStyle, int depth) {
    const char* href = n.attribute("href").as_string(n.attribute("xlink:href").as_string(nullptr));
    if (!href || !*href) fail(n, "<use> without href");
    // The x and y offset applies first and the transform acts on the result, so a scale of 2 also
    // doubles the offset.
    const core::Matrix own =
        core::Matrix::translation(number(n, "x", 0), number(n, "y", 0)).then(transformOf(n));
    std::string ref = href;
    if (ref[0] != '#') {
      // A reference without "#" names another symbol by its file name alone: "parts/wheel.svg"
      // asks for "wheel". The new clip shares that symbol's timeline and takes its placement from
      // this element.
      std::string symbol = std::filesystem::path(ref).stem().string();
      std::string why;
      const auto other = symbols_ ? symbols_(symbol, why) : nullptr;
      if (!other) fail(n, "cannot use symbol \"" + symbol + "\": " + why);
      auto clip = std::make_shared<ClipTemplate>();
      placeFrom(n, clip->placement, own);
      clip->timeline = other->timeline;
      return clip;
    }
    ref.erase(0, 1);
    const auto found = ids_.find(ref);
    if (found == ids_.end()) fail(n, "no element with id \"" + ref + "\"");
    // A definition that uses itself is still null in the map while it is being built, so it would
    // be entered again and again; the depth ends that.
    if (depth > 32) fail(n, "<use> references loop");
    const pugi::xml_node target = found->second;
    // One parse per definition, so that every use shares its frames: the
    // same instance on successive frames then keeps its content.
    auto& shared = definitions_[ref];
    if (!shared) {
      shared = element(target, styleOf(n, parentStyle), depth + 1);
      if (!shared) fail(n, "\"" + ref + "\" cannot be used");
    }
    ArtTemplatePtr inner = shared;

    Placement p;
    placeFrom(n, p, own);
    if (const auto* clip = dynamic_cast<const ClipTemplate*>(inner.get())) {
      const core::Matrix combined = clip->placement.matrix.then(own);
      // One clip can hold both placements only if their product has no skew. A part turned by 45
      // degrees and then widened to double has axes whose dot product is -1.5, so it needs two
      // nested clips, one for each matrix.
      if (representable(combined)) {
        // Changes a copy, because the definition is shared with other uses. The copy still points
        // to the same timeline, so the frames stay shared. Alphas multiply: 0.5 inside 0.5 shows
        // at 0.25.
        auto merged = std::make_shared<ClipTemplate>(*clip);
        merged->placement.name = p.name;
        merged->placement.matrix = combined;
        merged->placement.alpha *= p.alpha;
        merged->placement.visible = merged->placement.visible && p.visible;
        merged->placement.filters.insert(merged->placement.filters.begin(), p.filters.begin(), p.filters.end());
        return merged;
      }
    }
    // The used element keeps no name of its own: the use names the instance.
    if (!inner->placement.name.empty()) {
      // The name is cleared on a copy for the same reason. make_shared needs the concrete type,
      // hence the chain of casts; whatever is not a shape, text or image is taken to be a clip, so
      // a new kind of template needs a branch here.
      std::shared_ptr<ArtTemplate> copy;
      if (const auto* s = dynamic_cast<const ShapeTemplate*>(inner.get())) copy = std::make_shared<ShapeTemplate>(*s);
      else if (const auto* t = dynamic_cast<const TextTemplate*>(inner.get())) copy = std::make_shared<TextTemplate>(*t);
      else if (const auto* i = dynamic_cast<const ImageTemplate*>(inner.get())) copy = std::make_shared<ImageTemplate>(*i);
      else copy = std::make_shared<ClipTemplate>(*dynamic_cast<const ClipTemplate*>(inner.get()));
      copy->placement.name.clear();
      inner = copy;
    }
    auto outer = wrap(std::move(inner));
    outer->placement = p;
    return outer;
  }

  // Appends the element's geometry in its own coordinates. A size or radius that is not positive
  // leaves the shape empty, and shape then returns null instead of failing.
  void outline(const pugi::xml_node& n, std::string_view kind, VectorShape& s) const {
    if (kind == "path") {
      std::string why;
      if (!parsePathData(n.attribute("d").as_string(), s, why)) fail(n, why);
    } else if (kind == "rect") {
      const double x = number(n, "x", 0), y = number(n, "y", 0), w = number(n, "width", 0),
                   h = number(n, "height", 0);
      if (w <= 0 || h <= 0) return;
      // -1 marks a radius not given, which takes the other one's value. With neither given both
      // are clamped to 0 and the corners are sharp. A radius of 8 on a width of 10 is cut to 5.
      double rx = number(n, "rx", -1), ry = number(n, "ry", -1);
      if (rx < 0) rx = ry;
      if (ry < 0) ry = rx;
      rx = std::clamp(rx, 0.0, w / 2);
      ry = std::clamp(ry, 0.0, h / 2);
      if (rx <= 0 || ry <= 0) {
        s.moveTo(x, y);
        s.lineTo(x + w, y);
        s.lineTo(x + w, y + h);
        s.lineTo(x, y + h);
        s.close();
        return;
      }
      // The rounded rectangle is written as path text and read by parsePathData, which already
      // turns arcs into curves. Seventeen digits carry a double through text unchanged.
      std::ostringstream d;
      d.precision(17);
      d << "M" << x + rx << "," << y << " H" << x + w - rx << " A" << rx << "," << ry << " 0 0 1 " << x + w << ","
        << y + ry << " V" << y + h - ry << " A" << rx << "," << ry << " 0 0 1 " << x + w - rx << "," << y + h
        << " H" << x + rx << " A" << rx << "," << ry << " 0 0 1 " << x << "," << y + h - ry << " V" << y + ry
        << " A" << rx << "," << ry << " 0 0 1 " << x + rx << "," << y << " Z";
      std::string why;
      parsePathData(d.str(), s, why);
    } else if (kind == "circle" || kind == "ellipse") {
      const double cx = number(n, "cx", 0), cy = number(n, "cy", 0);
      const double rx = kind == "circle" ? number(n, "r", 0) : number(n, "rx", 0);
      const double ry = kind == "circle" ? rx : number(n, "ry", 0);
      if (rx <= 0 || ry <= 0) return;
      std::ostringstream d;
      d.precision(17);
      // Four quarter arcs, starting at the rightmost point. A single arc would not do, since arcTo
      // draws nothing when start and end coincide.
      d << "M" << cx + rx << "," << cy << " A" << rx << "," << ry << " 0 0 1 " << cx << "," << cy + ry << " A" << rx
        << "," << ry << " 0 0 1 " << cx - rx << "," << cy << " A" << rx << "," << ry << " 0 0 1 " << cx << ","
        << cy - ry << " A" << rx << "," << ry << " 0 0 1 " << cx + rx << "," << cy << " Z";
      std::string why;
      parsePathData(d.str(), s, why);
    } else if (kind == "line") {
      s.moveTo(number(n, "x1", 0), number(n, "y1", 0));
      s.lineTo(number(n, "x2", 0), number(n, "y2", 0));
    } else {
      const auto pts = parseSvgNumberList(n.attribute("points").as_string());
      // Coordinates come in pairs, so an odd count is an error. An empty list passes and leaves
      // the shape empty.
      if (!pts || pts->size() % 2 != 0) fail(n, "bad points");
      for (std::size_t i = 0; i + 1 < pts->size(); i += 2) {
        if (i == 0) s.moveTo((*pts)[0], (*pts)[1]);
        else s.lineTo((*pts)[i], (*pts)[i + 1]);
      }
      // A polygon is closed back to its first point, while a polyline stays open.
      if (kind == "polygon" && !pts->empty()) s.close();
    }
  }

  // Combines outline, paint and placement into a template, or returns null when the outline is
  // empty.
  ArtTemplatePtr shape(const pugi::xml_node& n, const Style& parentStyle) {
    const auto kind = localName(n);
    const Style style = styleOf(n, parentStyle);
    VectorShape s;
    outline(n, kind, s);
    if (s.empty()) return nullptr;
    // A line encloses no area, so an inherited fill is dropped.
    s.fill = kind == "line" ? Paint{} : style.fill;
    s.fill.alpha *= style.fillOpacity;
    s.fillRule = style.fillRule;
    s.stroke = style.stroke;
    s.stroke.alpha *= style.strokeOpacity;
    s.strokeStyle = style.strokeStyle;

    auto t = std::make_shared<ShapeTemplate>();
    core::Matrix m = transformOf(n);
    // A placement cannot hold skew, so a skewed transform goes into the outline itself and the
    // placement's matrix becomes the identity.
    if (!representable(m)) {
      s = s.transformed(m);
      m = {};
    }
    t->shapes.push_back(std::make_shared<const VectorShape>(std::move(s)));
    placeFrom(n, t->placement, m);
    if (t->placement.name.empty()) return t;
    // A named part is a clip, as every named child is.
    Placement p = t->placement;
    // Reset because the clip around it takes the placement over; left in both, the transform and
    // the opacity would apply twice.
    t->placement = Placement{};
    auto clip = wrap(t);
    clip->placement = p;
    return clip;
  }

  // Joins the text directly inside the node; text within nested elements is not included.
  std::string content(const pugi::xml_node& n) const {
    std::string s;
    for (const pugi::xml_node& c : n.children())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) s += c.value();
    return s;
  }

  // Builds either a text field with a box of fixed size or a caption placed by its baseline. A
  // caption that is blank gives null, while a blank field is kept.
  ArtTemplatePtr text(const pugi::xml_node& n, const Style& parentStyle) {
    const Style style = styleOf(n, parentStyle);
    auto t = std::make_shared<TextTemplate>();
    t->format.font = style.fontFamily;
    t->format.size = style.fontSize;
    // Text has one plain colour: a gradient fill gives that of its first stop, and no fill gives
    // black.
    t->format.color = style.fill.kind == Paint::Kind::Solid ? style.fill.rgb
                      : style.fill.kind == Paint::Kind::Gradient && !style.fill.gradient->stops.empty()
                          ? style.fill.gradient->stops.front().rgb
                          : 0;
    const double x = number(n, "x", 0), y = number(n, "y", 0);
    const core::Matrix own = transformOf(n);
    if (n.attribute("data-textfield")) {
      std::string s = content(n);
      // Turns each backslash followed by "n" into a line break, for fields that state their breaks
      // in the text.
      for (std::size_t at; (at = s.find("\\n")) != std::string::npos;) s.replace(at, 2, "\n");
      t->text = std::string(trimmed(s));
      const auto align = std::string(trimmed(n.attribute("data-align").as_string("left")));
      t->format.align = align == "center" ? TextFormat::Align::Center
                        : align == "right" ? TextFormat::Align::Right
                                           : TextFormat::Align::Left;
      t->width = number(n, "data-width", 100);
      // The default height follows the font: size 16 gives 24.
      t->height = number(n, "data-height", style.fontSize * 1.5);
      placeFrom(n, t->placement, core::Matrix::translation(x, y).then(own));
      return t;
    }
    // A caption: x and y give the anchor point on the baseline.
    std::string s;
    bool space = false;
    for (const char c : content(n)) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        space = true;
        continue;
      }
      // A run of white space becomes one blank, written only when another character follows, so
      // leading and trailing ones vanish: "  a  b " becomes "a b".
      if (space && !s.empty()) s += ' ';
      space = false;
      s += c;
    }
    if (s.empty()) return nullptr;
    t->text = s;
    t->autoSize = true;
    // A throwaway field with the same format and text, needed to learn the width and baseline
    // before the caption can be placed.
    TextField probe;
    probe.setTextFormat(t->format);
    probe.setText(s);
    const double anchor = style.textAnchor == "middle" ? probe.textWidth() / 2
                          : style.textAnchor == "end"  ? probe.textWidth()
                                                       : 0;
    // Moves from the anchor on the baseline to the field's top left corner. With a middle anchor
    // at x = 100 and a text 40 wide, the field starts at 80 less the gutter.
    placeFrom(n, t->placement,
              core::Matrix::translation(x - anchor - TextField::kGutter, y - probe.firstBaseline()).then(own));
    return t;
  }

  ArtTemplatePtr image(const pugi::xml_node& n) {
    const char* href = n.attribute("href").as_string(n.attribute("xlink:href").as_string(nullptr));
    if (!href || !*href) fail(n, "<image> without href");
    // The reference is resolved against the folder of the SVG file, not the working directory.
    const std::filesystem::path path = file_.parent_path() / href;
    // Null until the path is first seen; later elements with the same path share the decoded
    // bitmap.
    auto& bitmap = images_[path.string()];
    if (!bitmap) {
      std::string why;
      const auto bytes = media::readFileBytes(path, why);
      if (!bytes) fail(n, "cannot read image " + std::string(href) + ": " + why);
      auto decoded = media::decodePng(*bytes);
      if (!decoded) fail(n, "cannot decode image " + std::string(href) + ": " + decoded.error);
      bitmap = decoded.bitmap;
    }
    // Keeps the scale below from dividing by zero.
    if (bitmap->width() == 0 || bitmap->height() == 0) return nullptr;
    const double w = number(n, "width", bitmap->width()), h = number(n, "height", bitmap->height());
    if (w <= 0 || h <= 0) return nullptr;
    auto t = std::make_shared<ImageTemplate>();
    t->bitmap = bitmap;
    // Fits the pixels to the stated size first, then places them: a bitmap 100 wide with width 50
    // is scaled by 0.5. Without a width or height its pixel size counts.
    const core::Matrix m = core::Matrix::scaling(w / bitmap->width(), h / bitmap->height())
                               .then(core::Matrix::translation(number(n, "x", 0), number(n, "y", 0)))
                               .then(transformOf(n));
    placeFrom(n, t->placement, m);
    if (representable(m)) return t;
    // Unlike an outline, a bitmap has no points that could take up the skew, so the read fails.
    fail(n, "an image cannot be skewed");
  }

  std::filesystem::path file_;
  const SymbolLookup& symbols_;
  std::string text_;
  pugi::xml_document doc_;
  // The nodes are handles into doc_ and are valid only as long as it is.
  std::map<std::string, pugi::xml_node> ids_;
  std::map<std::string, std::shared_ptr<const Gradient>> gradients_;
  std::map<std::string, media::BitmapPtr> images_;
  std::map<std::string, ArtTemplatePtr> definitions_;
};

}  // namespace

// The reader and its document end with the call. The result holds its parts through shared
// pointers, so it outlives both.
std::shared_ptr<const ClipTemplate> readSvgSymbol(const std::filesystem::path& file, const SymbolLookup& symbols,
                                                  std::string& error) {
  Reader reader(file, symbols);
  return reader.read(error);
}

}  // namespace vec
