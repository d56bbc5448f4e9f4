#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "vector/DisplayObject.h"

namespace vec {

struct TextFormat {
  enum class Align { Left, Center, Right };
  std::string font = "Allgemeine";
  double size = 12;
  uint32_t color = 0x000000;  // RGB
  Align align = Align::Left;
  // Drawn from the regular outlines: bold thickens them, italic slants them;
  // neither changes how far a character advances.
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// Text in an embedded font, one format for the whole field, no border. Lines
// break at "\n" (a single-line field shows them as spaces) and, with word
// wrap, at spaces that would overflow the box. The box keeps a 2 px gutter
// on every side; auto-size grows it from the left to fit the text.
class TextField : public DisplayObject {
 public:
  enum class AutoSize { None, Left };

  TextField();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextFormat& textFormat() const { return format_; }
  // The format of all text and of text set later.
  void setTextFormat(const TextFormat& format);
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);

  // The box, before the object's own scale; auto-size overrides what it grows.
  double fieldWidth() const;
  double fieldHeight() const;
  void setFieldSize(double width, double height);

  // Extent of the laid-out text itself, without the gutter.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // Distance from the box top to the first baseline.
  double firstBaseline() const;

  bool interactive() const override { return true; }
  std::optional<Rect> contentBounds() const override;
  void renderContent(const RenderContext& ctx) const override;
  bool hitContent(Point local) const override;

  static constexpr double kGutter = 2;

 private:
  struct Line {
    std::string text;
    double width;
  };
  // Marks the old box for redraw, applies the change and lays out again when next asked.
  void change(const std::function<void()>& apply);
  void layout() const;

  std::string text_;
  TextFormat format_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::None;
  double boxWidth_ = 100, boxHeight_ = 100;

  // A tree may be drawn on several threads at once: the first to need the layout makes it.
  mutable std::mutex layoutMutex_;
  mutable bool laidOut_ = false;
  mutable std::vector<Line> lines_;
  mutable double ascent_ = 0, lineHeight_ = 0, textWidth_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace vec
