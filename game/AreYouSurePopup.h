#pragma once

#include <functional>
#include <string>

namespace game {

// The yes/no question on the classic display, above everything. One at a
// time: while it is open, touch input on the GPU tree is off. Static only.
class AreYouSurePopup {
 public:
  using ResultCallback = std::function<void(bool yes)>;

  AreYouSurePopup() = delete;

  // Opens the question; a request while one is open is ignored and its
  // callback never runs. The answer closes it first, then calls back.
  static void show(const std::string& question, ResultCallback callback);

  // A question is open.
  static inline bool shown = false;

 private:
  static void answer(bool yes);
};

}  // namespace game
