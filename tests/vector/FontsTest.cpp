/*
 * Registers fonts from a directory whose faces.txt maps names to files, and checks both the faces
 * that result and the message when the list is unusable. Each case copies real font files into its
 * own TempDir, so no case sees another's list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "vector/Fonts.h"

namespace {

const std::filesystem::path kPackaged = MOSSBANK_SOURCE_ASSETS "/fonts";

TEST(FontsTest, ADirectorysListRegistersEachFaceUnderItsName) {
  TempDir dir;
  std::filesystem::copy_file(kPackaged / "Comfortaa-Bold.ttf", dir / "one.ttf");
  std::filesystem::copy_file(kPackaged / "Cabin-Regular.otf", dir / "two.otf");
  // One list holds the forms the reader must accept: a comment line, a blank line, an indented
  // entry, an equals sign with and without spaces, and a comment after an entry.
  dir.write("faces.txt", "# names the code asks for\n\nAlpha = one.ttf\n  Beta=two.otf  # the body face\n");

  std::string error;
  ASSERT_TRUE(vec::Fonts::registerDirectory(dir.path(), &error)) << error;
  ASSERT_NE(vec::Fonts::face("Alpha"), nullptr);
  ASSERT_NE(vec::Fonts::face("Beta"), nullptr);
  EXPECT_NE(vec::Fonts::face("Alpha"), vec::Fonts::face("Beta"));
  // Read once: a later call finds the directory done even with its list gone.
  std::filesystem::remove(dir / "faces.txt");
  EXPECT_TRUE(vec::Fonts::registerDirectory(dir.path(), &error)) << error;
}

TEST(FontsTest, AListThatCannotBeUsedFailsWithItsReason) {
  struct Case {
    const char* list;  // null: no list at all
    const char* reason;
  };
  // Line numbers count comment lines too, so the second list fails at 2. A file name with a path
  // in it is refused as a bad line, not reported as a font that would not load.
  for (const Case& c : {Case{nullptr, "cannot read"}, Case{"Alpha one.ttf\n", "faces.txt:1: not"},
                        Case{"# fine\n = one.ttf\n", "faces.txt:2: not"}, Case{"Alpha =\n", "faces.txt:1: not"},
                        Case{"Alpha = ../one.ttf\n", "faces.txt:1: not"},
                        Case{"Alpha = sub/one.ttf\n", "faces.txt:1: not"},
                        Case{"Alpha = missing.ttf\n", "cannot load font"}}) {
    SCOPED_TRACE(c.list ? c.list : "(no list)");
    TempDir dir;
    std::filesystem::copy_file(kPackaged / "Comfortaa-Bold.ttf", dir / "one.ttf");
    if (c.list) dir.write("faces.txt", c.list);
    std::string error;
    EXPECT_FALSE(vec::Fonts::registerDirectory(dir.path(), &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
