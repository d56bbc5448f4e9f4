#include "game/views/BasicView.h"

namespace game {

void BasicView::completeLoad() {
  loaded = true;
  // A copy: a listener may drop the last other reference to this screen.
  const auto self = std::static_pointer_cast<BasicView>(shared_from_this());
  onLoadComplete.dispatch(self);
}

}  // namespace game
