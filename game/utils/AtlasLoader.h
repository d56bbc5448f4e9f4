#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Renderer.h"
#include "display/TextureAtlas.h"
#include "platform/AppStorage.h"

namespace game {

// Loads the page files of one atlas set (prefix<n>.png and prefix<n>.xml in
// app storage) off the main thread and makes their atlases, each page
// texture bound to its PNG file so that it comes back after a lost context.
// Pages decode side by side, a few at a time, and are uploaded in page
// order, at most one a loop turn, so that a large set never stalls one
// frame with all its pages nor holds them all decoded at once.
// One load at a time; a new one may start inside the callback.
class AtlasLoader {
 public:
  // The atlases in page order; a page whose files are missing or cannot be
  // read is null.
  using Atlases = std::vector<std::shared_ptr<gpu::TextureAtlas>>;
  using Params = std::function<void()>;
  using Callback = std::function<void(const Atlases& atlases, const std::string& prefix, Params params)>;

  // Loads pages 1 to pageCount and calls callback(atlases, prefix, params)
  // once, on a later loop turn and after the last page is uploaded, with
  // params passed through unchanged. A first page read ahead that has
  // arrived goes up within the call.
  static void getAtlases(const std::string& prefix, uint32_t pageCount, const plat::AppStorage& storage,
                         gpu::Renderer& renderer, Callback callback, Params params);

  // Starts reading pages 1 to pageCount of a set now, for a getAtlases of
  // the same set later in the run to take rather than read again. The page
  // files must stay as they are until then; dropReadAhead forgets them.
  static void readAhead(const std::string& prefix, uint32_t pageCount, const plat::AppStorage& storage);
  static void dropReadAhead(const std::string& prefix);

  // True while a load is under way.
  static bool loading();
  // Drops the load under way, if any, and every page read ahead: their
  // decoding threads are joined and the load's callback never runs. The
  // run that started them calls this before its loop goes, since the load
  // is the process's and the loop is the run's.
  static void cancel();
};

}  // namespace game
