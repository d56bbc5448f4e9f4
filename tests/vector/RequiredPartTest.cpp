/*
 * This checks that requiredPart returns a clip's child by name, and that a missing one gives an
 * error naming the art and the part.
 */
#include "vector/RequiredPart.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(RequiredPart, FindsTheNamedChildOrNamesTheArtAndThePartItLacks) {
  vec::Sprite clip;
  auto button = std::make_shared<vec::Sprite>();
  button->setName("yes_btn");
  clip.addChild(button);
  auto inner = std::make_shared<vec::Sprite>();
  inner->setName("label_txt");
  button->addChild(inner);

  EXPECT_EQ(vec::requiredPart(clip, "MessageBoxPopup", "yes_btn"), button);
  // The name label_txt does exist, but one level down inside the button, so the search must cover
  // direct children only.
  for (const char* missing : {"no_btn", "label_txt"}) {
    SCOPED_TRACE(missing);
    try {
      vec::requiredPart(clip, "MessageBoxPopup", missing);
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), "art MessageBoxPopup has no part named " + std::string(missing));
    }
  }
}

}  // namespace
