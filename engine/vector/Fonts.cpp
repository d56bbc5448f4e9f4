#include "vector/Fonts.h"

#include <map>
#include <memory>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace vec {
namespace {

struct Registry {
  FT_Library library = nullptr;
  std::map<std::string, cairo_font_face_t*> faces;
  std::string first;

  Registry() { FT_Init_FreeType(&library); }
  ~Registry() {
    for (auto& [name, face] : faces) cairo_font_face_destroy(face);
    // The FreeType faces go with their cairo faces; the library is left to
    // the process exit, since cairo may still hold cached fonts.
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

const cairo_user_data_key_t kFaceKey{};

}  // namespace

bool Fonts::registerFont(const std::string& name, const std::filesystem::path& file, std::string* error) {
  Registry& r = registry();
  if (!r.library) {
    if (error) *error = "FreeType could not start";
    return false;
  }
  FT_Face ftFace = nullptr;
  if (FT_New_Face(r.library, file.c_str(), 0, &ftFace) != 0) {
    if (error) *error = "cannot load font " + file.string();
    return false;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  if (cairo_font_face_set_user_data(face, &kFaceKey, ftFace,
                                    [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    FT_Done_Face(ftFace);
    if (error) *error = "cannot use font " + file.string();
    return false;
  }
  if (auto it = r.faces.find(name); it != r.faces.end()) {
    cairo_font_face_destroy(it->second);
    it->second = face;
  } else {
    r.faces.emplace(name, face);
  }
  if (r.first.empty()) r.first = name;
  return true;
}

bool Fonts::registerEmbedded(const std::filesystem::path& fontsDirectory, std::string* error) {
  return registerFont("Allgemeine", fontsDirectory / "Comfortaa-Bold.ttf", error) &&
         registerFont("MyriadPro-Regular", fontsDirectory / "Cabin-Regular.otf", error);
}

cairo_font_face_t* Fonts::face(const std::string& name) {
  Registry& r = registry();
  if (auto it = r.faces.find(name); it != r.faces.end()) return it->second;
  if (auto it = r.faces.find(r.first); it != r.faces.end()) return it->second;
  return nullptr;
}

bool Fonts::has(const std::string& name) { return registry().faces.count(name) != 0; }

}  // namespace vec
