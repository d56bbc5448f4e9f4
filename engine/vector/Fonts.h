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
  // Every face a fonts directory's "faces.txt" names, one "<face name> = <file>"
  // line each ('#' starts a comment), the files being in that directory. A
  // directory is read once; false with the reason in error when the list or a
  // font cannot be loaded.
  static bool registerDirectory(const std::filesystem::path& fontsDirectory, std::string* error = nullptr);
  // The face of that name, else the first one registered, else null.
  static cairo_font_face_t* face(const std::string& name);
};

}  // namespace vec
