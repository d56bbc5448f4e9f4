/*
 * Keeps a process-wide table of cairo font faces by name, each backed by a FreeType face.
 * Registering a directory parses its list and registers the fonts one by one, and lookups then
 * read the same table, falling back to the first name registered. The table holds one cairo
 * reference per face, and the FreeType face is freed when its cairo face is.
 */
#include "vector/Fonts.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace vec {
namespace {

struct Registry {
  FT_Library library = nullptr;
  std::map<std::string, cairo_font_face_t*> faces;
  std::string first;
  std::set<std::filesystem::path> directories;

  // If FreeType fails to start, library stays null, which registerFont checks before each load.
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

// Only the address matters: cairo tells user data entries apart by the key's pointer.
const cairo_user_data_key_t kFaceKey{};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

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
  // Cairo does not own the FreeType face it is given, so its release is tied to the cairo face
  // here. Text still drawn with a replaced face keeps both alive through cairo's own reference.
  if (cairo_font_face_set_user_data(face, &kFaceKey, ftFace,
                                    [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) != CAIRO_STATUS_SUCCESS) {
    // The release hook was not attached, so both faces are freed by hand, the cairo one first
    // because it refers to the other.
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

bool Fonts::registerDirectory(const std::filesystem::path& fontsDirectory, std::string* error) {
  Registry& r = registry();
  const std::filesystem::path list = fontsDirectory / "faces.txt";
  // Normalising makes "art/../fonts" and "fonts" the same entry. The directory is recorded only
  // after the whole list has loaded, so a failed one is read again on the next call, while faces
  // loaded before the failure stay registered.
  if (r.directories.count(fontsDirectory.lexically_normal())) return true;
  std::ifstream in(list);
  if (!in) {
    if (error) *error = "cannot read " + list.string();
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // "Title = a.ttf # bold" gives the name "Title" and the file "a.ttf". Blank and comment lines
    // are skipped but still counted, so the error's line number matches the file.
    if (const auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
    if (trimmed(line).empty()) continue;
    const auto equals = line.find('=');
    const std::string name = equals == std::string::npos ? "" : trimmed(line.substr(0, equals));
    const std::string file = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
    // A face's file lies in the directory itself, never on a path out of it.
    if (name.empty() || file.empty() || file.find_first_of("/\\") != std::string::npos || file == "..") {
      if (error) *error = list.string() + ":" + std::to_string(number) + ": not \"<face name> = <file>\"";
      return false;
    }
    if (!registerFont(name, fontsDirectory / file, error)) return false;
  }
  r.directories.insert(fontsDirectory.lexically_normal());
  return true;
}

cairo_font_face_t* Fonts::face(const std::string& name) {
  Registry& r = registry();
  if (auto it = r.faces.find(name); it != r.faces.end()) return it->second;
  // With nothing registered, first is empty and this lookup misses too. The returned pointer
  // carries no reference of its own.
  if (auto it = r.faces.find(r.first); it != r.faces.end()) return it->second;
  return nullptr;
}

}  // namespace vec
