/*
 * Lays out and draws a field of text with cairo. Setters go through change(), which only drops the
 * cached layout; the next size query or draw calls layout(), which breaks the text into lines and
 * measures them on a scratch context. Drawing then reuses those lines and metrics, setting the
 * font through the same useFont() so that glyphs match their measured widths. Box size is derived
 * on demand from the layout and the auto-size and wrap settings.
 */
#include "vector/TextField.h"

#include <algorithm>
#include <cmath>

#include "vector/Fonts.h"
#include "vector/ScratchContext.h"

namespace vec {
namespace {

// Horizontal lean per unit of height of italic text, and the outline
// stroke of bold text, relative to the font size.
constexpr double kItalicSlant = 0.2;
constexpr double kBoldStroke = 0.04;

// FreeType takes ems below 65536 pixels. Asked for more it fails, and cairo
// then marks the font face failed for the rest of the process, so no text
// would show again. Sizes are measured at most at kLargestSize; text whose em
// would span kLargestEmPixels on the target is not drawn.
constexpr double kLargestSize = 32768;
constexpr double kLargestEmPixels = 65535;

// Unhinted outlines and metrics, so sizes scale smoothly and measure the same everywhere.
void useFont(cairo_t* cr, const TextFormat& format) {
  // The slant sits in the font matrix. Since y grows downwards, the negative factor moves points
  // above the baseline to the right: at size 20, a point one em up shifts by 4. Points on the
  // baseline stay put, so advances don't change.
  cairo_set_font_face(cr, Fonts::face(format.font));
  const double size = std::min(std::max(1.0, format.size), kLargestSize);
  cairo_matrix_t scale;
  cairo_matrix_init(&scale, size, 0, format.italic ? -kItalicSlant * size : 0, size, 0, 0);
  cairo_set_font_matrix(cr, &scale);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Whether the font engine can make the glyphs at the context's font matrix
// and transform: the 2x2 part's norm bounds how far it stretches the em.
bool emFits(cairo_t* cr) {
  cairo_matrix_t font, transform, device;
  cairo_get_font_matrix(cr, &font);
  cairo_get_matrix(cr, &transform);
  cairo_matrix_multiply(&device, &font, &transform);
  // This norm is never less than the largest stretch in any direction, so rotation and skew are
  // covered too. Size 100 upright at scale 2 gives about 283. Translation plays no part.
  const double norm =
      std::sqrt(device.xx * device.xx + device.yx * device.yx + device.xy * device.xy + device.yy * device.yy);
  return norm < kLargestEmPixels;
}

double advance(cairo_t* cr, const std::string& s) {
  if (s.empty()) return 0;
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

// Gives one part more than there are separators, so empty text still yields one empty part, and
// adjacent or trailing separators yield empty parts too.
std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == by) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

TextField::TextField() = default;

// The order counts: invalidate() has to run while the old values still describe the box on screen.
// The layout flag is cleared without taking layoutMutex_, so setters must not run while another
// thread draws or measures the field.
void TextField::change(const std::function<void()>& apply) {
  invalidate();
  apply();
  laidOut_ = false;
}

void TextField::setText(std::string text) {
  if (text != text_) change([&] { text_ = std::move(text); });
}

void TextField::setTextFormat(const TextFormat& format) {
  if (format != format_) change([&] { format_ = format; });
}

void TextField::setMultiline(bool on) {
  change([&] { multiline_ = on; });
}

void TextField::setWordWrap(bool on) {
  change([&] { wordWrap_ = on; });
}

void TextField::setAutoSize(AutoSize a) {
  change([&] { autoSize_ = a; });
}

void TextField::setFieldSize(double width, double height) {
  change([&] {
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
  });
}

void TextField::layout() const {
  // The lock is held for the whole layout, so a second thread waits and then finds it done. It is
  // not recursive: nothing below may call textWidth() or another method that lays out.
  const std::lock_guard lock(layoutMutex_);
  if (laidOut_) return;
  laidOut_ = true;
  lines_.clear();
  cairo_t* cr = scratchContext();
  if (!Fonts::face(format_.font)) {
    // Without a face there are no lines and all metrics are zero, so size queries still work.
    ascent_ = lineHeight_ = textWidth_ = 0;
    return;
  }
  useFont(cr, format_);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  ascent_ = fe.ascent;
  lineHeight_ = fe.ascent + fe.descent;

  std::string source = text_;
  // Dropping carriage returns makes "\r\n" count as one break.
  source.erase(std::remove(source.begin(), source.end(), '\r'), source.end());
  if (!multiline_) std::replace(source.begin(), source.end(), '\n', ' ');
  const bool wrap = wordWrap_;
  // A box 100 wide leaves 96 for text between the gutters.
  const double room = boxWidth_ - 2 * kGutter;
  for (const std::string& paragraph : split(source, '\n')) {
    if (!wrap) {
      lines_.push_back({paragraph, advance(cr, paragraph)});
      continue;
    }
    std::string line;
    for (const std::string& word : split(paragraph, ' ')) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      // Words are added until the next would overflow. The first word of a line is taken whatever
      // its width, so one wider than the room stands alone and is not split.
      if (!line.empty() && advance(cr, candidate) > room) {
        lines_.push_back({line, advance(cr, line)});
        line = word;
      } else {
        line = candidate;
      }
    }
    lines_.push_back({line, advance(cr, line)});
  }
  textWidth_ = 0;
  for (const Line& l : lines_) textWidth_ = std::max(textWidth_, l.width);
}

double TextField::textWidth() const {
  layout();
  return textWidth_;
}

double TextField::textHeight() const {
  layout();
  // Empty text still has one laid-out line, hence the separate case for zero.
  return text_.empty() ? 0 : lineHeight_ * static_cast<double>(lines_.size());
}

int TextField::numLines() const {
  layout();
  return static_cast<int>(lines_.size());
}

double TextField::firstBaseline() const {
  layout();
  return kGutter + ascent_;
}

double TextField::fieldWidth() const {
  // Wrapped text was broken to fit boxWidth_, so the width cannot in turn follow the text.
  if (autoSize_ == AutoSize::None || wordWrap_) return boxWidth_;
  return std::ceil(textWidth()) + 2 * kGutter;
}

double TextField::fieldHeight() const {
  if (autoSize_ == AutoSize::None) return boxHeight_;
  layout();
  // At least one line height is kept, so an empty auto-sized field does not collapse. A height of
  // 27.3 gives 28 + 4 = 32.
  return std::ceil(std::max(textHeight(), lineHeight_)) + 2 * kGutter;
}

std::optional<Rect> TextField::contentBounds() const { return Rect{0, 0, fieldWidth(), fieldHeight()}; }

// The whole box counts as hit, including the space between glyphs.
bool TextField::hitContent(Point local) const { return Rect{0, 0, fieldWidth(), fieldHeight()}.contains(local); }

void TextField::renderContent(const RenderContext& ctx) const {
  layout();
  if (text_.empty() || !Fonts::face(format_.font)) return;
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  if (!applyMatrix(cr, ctx.matrix)) {
    cairo_restore(cr);
    return;
  }
  const double w = fieldWidth(), h = fieldHeight();
  // The box is clipped in the field's own coordinates, after the matrix is applied, so overflowing
  // text is cut at its edges even when rotated.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  useFont(cr, format_);
  // Must follow both applyMatrix() and useFont(), as it reads the two matrices they set. Each
  // early exit restores the context to balance the save.
  if (!emFits(cr)) {
    cairo_restore(cr);
    return;
  }
  double r = ((format_.color >> 16) & 0xFF) / 255.0, g = ((format_.color >> 8) & 0xFF) / 255.0,
         b = (format_.color & 0xFF) / 255.0, a = 1;
  ctx.color.apply(r, g, b, a);
  cairo_set_source_rgba(cr, r, g, b, a);
  double baseline = kGutter + ascent_;
  for (const Line& line : lines_) {
    double x = kGutter;
    // In a box 100 wide, a line of 40 starts at 30 when centred and at 58 when aligned right.
    if (format_.align == TextFormat::Align::Center) x = (w - line.width) / 2;
    else if (format_.align == TextFormat::Align::Right) x = w - kGutter - line.width;
    if (!line.text.empty()) {
      cairo_move_to(cr, x, baseline);
      if (format_.bold) {
        cairo_text_path(cr, line.text.c_str());
        // The path is kept so the stroke can trace the same outline. Half the stroke falls outside
        // it: at size 25 the line is 1 wide and adds 0.5 on each side.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, kBoldStroke * std::max(1.0, format_.size));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      } else {
        cairo_show_text(cr, line.text.c_str());
      }
    }
    // Empty lines draw nothing but still take up their height.
    baseline += lineHeight_;
  }
  cairo_restore(cr);
}

}  // namespace vec
