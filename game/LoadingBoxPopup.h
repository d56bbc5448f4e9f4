#pragma once

namespace game {

// The overlay shown on the classic display while a screen loads; touch
// input on the GPU tree is off while it is up. Static only.
class LoadingBoxPopup {
 public:
  LoadingBoxPopup() = delete;

  static void show();
  // Takes the overlay down; touch comes back only when no question is open.
  static void hide();

 private:
  static inline bool shown_ = false;
};

}  // namespace game
