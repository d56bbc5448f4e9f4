#pragma once

#include <filesystem>
#include <string>

#include <cairo.h>

namespace vec {

// Embedded vector fonts by face name, loaded through FreeType. One registry
// for the process; text fields and art captions look their font up here.
class Fonts {
 public:
  // Loads the file under the name; false with the reason in error when it cannot.
  static bool registerFont(const std::string& name, const std::filesystem::path& file, std::string* error = nullptr);
  // "Allgemeine" and "MyriadPro-Regular" from the packaged fonts directory.
  static bool registerEmbedded(const std::filesystem::path& fontsDirectory, std::string* error = nullptr);
  // The face of that name, else the first one registered, else null.
  static cairo_font_face_t* face(const std::string& name);
  static bool has(const std::string& name);
};

}  // namespace vec
