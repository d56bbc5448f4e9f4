#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "media/ImageFile.h"
#include "media/Png.h"
#include "media/Resize.h"

// Frames written by a headless run, laid out as one picture: a row per
// scene, the shots of a scene left to right, each shrunk to a thumbnail.
class ContactSheet {
 public:
  ContactSheet(int thumbWidth, int thumbHeight) : thumbWidth_(thumbWidth), thumbHeight_(thumbHeight) {}

  void startRow() { rows_.emplace_back(); }
  void add(const std::filesystem::path& shot) { rows_.back().push_back(shot); }

  // False when a shot cannot be read or the sheet cannot be written.
  bool write(const std::filesystem::path& file) const {
    std::size_t columns = 0;
    for (const auto& row : rows_) columns = std::max(columns, row.size());
    constexpr int gap = 4;
    media::Bitmap sheet(static_cast<double>(columns * (thumbWidth_ + gap) + gap),
                        static_cast<double>(rows_.size() * (thumbHeight_ + gap) + gap), false, 0xFF202020);
    for (std::size_t r = 0; r < rows_.size(); ++r)
      for (std::size_t c = 0; c < rows_[r].size(); ++c) {
        const auto shot = media::loadImageFile(rows_[r][c]);
        if (!shot) return false;
        const auto thumb = media::resizeBilinear(*shot.bitmap, thumbWidth_, thumbHeight_);
        sheet.copyPixels(*thumb, thumb->rect(),
                         {static_cast<double>(gap + c * (thumbWidth_ + gap)), static_cast<double>(gap + r * (thumbHeight_ + gap))});
      }
    const auto bytes = media::encodePng(sheet);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  }

 private:
  int thumbWidth_, thumbHeight_;
  std::vector<std::vector<std::filesystem::path>> rows_;
};
