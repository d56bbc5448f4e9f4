/*
 * Turns UTF-8 text into placed glyphs. layoutText decodes it, splits it at newlines, wraps each
 * paragraph when asked, works out how many lines the height allows, then aligns and places those.
 * Measure supplies the scaled widths for wrapping, the fit test and alignment.
 */
#include "display/TextLayout.h"

#include <cmath>

namespace gpu {

namespace {
// Absorbs rounding in sums of scaled advances, so a line exactly as wide as the box still fits.
constexpr double slack = 1e-9;

struct Measure {
  const BitmapFont& font;
  double scale;

  // A previous of 0 marks the start of a line, where no kerning applies. A character the font
  // lacks adds no width.
  double advance(char32_t previous, char32_t c) const {
    const BitmapFont::Glyph* g = font.glyph(c);
    if (!g) return 0;
    return (g->xAdvance + (previous ? font.kerning(previous, c) : 0)) * scale;
  }
  double width(std::u32string_view s) const {
    double w = 0;
    char32_t previous = 0;
    for (char32_t c : s) {
      w += advance(previous, c);
      previous = c;
    }
    return w;
  }
};

// Splits one paragraph into lines no wider than maxWidth where it can.
void wrapParagraph(const Measure& m, std::u32string_view paragraph, double maxWidth, std::vector<std::u32string>& lines) {
  std::u32string line;
  auto flush = [&] {
    lines.push_back(line);
    line.clear();
  };
  std::size_t start = 0;
  // With <= the empty word after a trailing space is still handled, so that space stays on the
  // line when it fits.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == std::u32string_view::npos) end = paragraph.size();
    std::u32string word(paragraph.substr(start, end - start));
    start = end + 1;

    std::u32string joined = line.empty() ? word : line + U' ' + word;
    if (m.width(joined) <= maxWidth + slack || (line.empty() && word.empty())) {
      line = std::move(joined);
    } else {
      if (!line.empty()) flush();
      // A word wider than the box on its own: break it between letters.
      while (m.width(word) > maxWidth + slack && word.size() > 1) {
        // Takes at least one letter even when none fits, so the word shrinks each time and the
        // loop ends. With unkerned letters 10 wide and a maxWidth of 25, "abcde" becomes "ab",
        // "cd" and "e".
        std::size_t n = 1;
        while (n < word.size() && m.width(std::u32string_view(word).substr(0, n + 1)) <= maxWidth + slack) ++n;
        line = word.substr(0, n);
        flush();
        word.erase(0, n);
      }
      // The remainder stays open, so the next word may still join it.
      line = std::move(word);
    }
    if (end == paragraph.size()) break;
  }
  flush();
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xC3 gives 1, 0xE2 gives 2,
    // and a stray 0x80 gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
      out.push_back(U'\uFFFD');  // stray or cut-off byte
      ++i;
      continue;
    }
    // Keeps only the lead byte's payload bits. For 0xC3 the mask is 0x1F, leaving 3; a following
    // 0xA9 then makes 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(ok ? c : U'\uFFFD');
    // After a bad sequence only the lead byte is skipped, so a character starting right behind it
    // is still read.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

TextLayout layoutText(const BitmapFont& font, std::string_view text, double boxWidth, double boxHeight,
                      const TextStyle& style) {
  const Measure m{font, style.size / font.size()};
  const std::u32string all = decodeUtf8(text);

  std::vector<std::u32string> lines;
  std::size_t start = 0;
  // Empty text gives one empty line, and text ending in a newline gets a last empty one.
  while (true) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    const std::u32string_view paragraph(all.data() + start, end - start);
    if (style.wordWrap) wrapParagraph(m, paragraph, boxWidth, lines);
    else lines.emplace_back(paragraph);
    if (end == all.size()) break;
    start = end + 1;
  }

  TextLayout out;
  const double lineHeight = font.lineHeight() * m.scale;
  out.lineCount = static_cast<int>(lines.size());
  // Counted in doubles first: a box of no or unlimited height is no int.
  const double room = lineHeight > 0 ? std::floor(boxHeight / lineHeight + slack) : out.lineCount;
  out.linesShown = room >= out.lineCount ? out.lineCount : room > 0 ? static_cast<int>(room) : 0;
  out.fitted = out.linesShown == out.lineCount;
  // Catches lines that stayed too wide: unwrapped ones, or a single letter wider than the box.
  for (const auto& line : lines)
    if (m.width(line) > boxWidth + slack) out.fitted = false;

  // Only shown lines count here, so hidden ones do not shift the block.
  const double blockHeight = out.linesShown * lineHeight;
  double y = style.vAlign == VAlign::Top ? 0
             : style.vAlign == VAlign::Bottom ? boxHeight - blockHeight
                                              : (boxHeight - blockHeight) / 2;
  for (int i = 0; i < out.linesShown; ++i, y += lineHeight) {
    const std::u32string& line = lines[static_cast<std::size_t>(i)];
    const double w = m.width(line);
    double x = style.hAlign == HAlign::Left ? 0 : style.hAlign == HAlign::Right ? boxWidth - w : (boxWidth - w) / 2;
    char32_t previous = 0;
    for (char32_t c : line) {
      const BitmapFont::Glyph* g = font.glyph(c);
      if (!g) continue;
      if (previous) x += font.kerning(previous, c) * m.scale;
      // A glyph with an empty region is not placed but still moves x by its advance.
      if (g->region.width > 0 && g->region.height > 0)
        out.glyphs.push_back({*g, {x + g->xOffset * m.scale, y + g->yOffset * m.scale, g->region.width * m.scale,
                                  g->region.height * m.scale}});
      x += g->xAdvance * m.scale;
      previous = c;
    }
  }
  return out;
}

}  // namespace gpu
