#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "display/Renderer.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "game/textureAtlas/DynamicAtlas.h"
#include "media/Bitmap.h"
#include "media/CoverageMask.h"
#include "media/PackedBitmap.h"
#include "media/ReadAhead.h"
#include "media/WorkerQueue.h"
#include "platform/AppStorage.h"
#include "vector/Library.h"
#include "vector/Sprite.h"

namespace vec {
class Stage;
}

namespace game {

class MobileUtils;
class SaveLoadData;

// Where a registered texture lives. The file-cached form has only the atlas;
// the in-memory form also keeps which of the page's pixels show anything and
// where each texture of the page lies on them, shared by every name of that
// page. The pixels themselves live only on the GPU.
struct TextureAssociateEntry {
  std::shared_ptr<gpu::TextureAtlas> atlas;
  media::CoverageMaskPtr canvas;
  std::shared_ptr<const std::map<std::string, core::Rect>> positions;
  // Set while the paging step builds the name's page.
  bool tmp = false;
};

// The game's textures by name and the screen scales every screen lays out
// with; it also builds, caches and loads the atlas sets and the background.
class AssetsManager {
 public:
  // What the manager works on; getInstance() uses the process's own.
  struct Services {
    SaveLoadData& store;
    MobileUtils& device;
    plat::AppStorage& storage;
    vec::Library& art;
  };

  // The design screen all positions and sizes are authored for.
  static constexpr double DESIGN_WIDTH = 2048;
  static constexpr double DESIGN_HEIGHT = 1536;

  static AssetsManager& getInstance();
  explicit AssetsManager(Services services);
  AssetsManager(const AssetsManager&) = delete;
  AssetsManager& operator=(const AssetsManager&) = delete;

  // The logical stage (0, 0, width, height), set once by the entry.
  static void setStageDimations(double width, double height);
  static const core::Rect& stage() { return stage_; }

  // fitInRatio for the current stage: the larger scale at which the whole
  // design screen still fits.
  static double fitInRatioForStage();

  // The classic display's stage, set once by the entry.
  static inline vec::Stage* realStage = nullptr;
  // Where textures are uploaded, set once by the entry.
  static inline gpu::Renderer* renderer = nullptr;

  // Unset (not a number) until the main-menu set is generated; then fixed for the run.
  static inline double fitInRatio = std::numeric_limits<double>::quiet_NaN();
  static inline double mainMenuRatio = std::numeric_limits<double>::quiet_NaN();

  // The sets' names in paging order.
  static const std::vector<std::string>& mainMenuTextureNames();
  static const std::vector<std::string>& playViewTextureNames();

  // Registry. getTexture throws std::runtime_error for a name that is not
  // registered or has no atlas; a page without the name's first frame gives null.
  gpu::TexturePtr getTexture(const std::string& name) const;
  bool isRegistered(const std::string& name) const { return textureAssociate_.count(name) != 0; }
  // In-memory entries only: the page's coverage, and the texture's place on it.
  media::CoverageMaskPtr getAtlasImageByTextureName(const std::string& name) const;
  core::Rect getTextureInAtlasBounds(const std::string& name) const;
  // Releases each page once, by the first of its names, and unregisters every name.
  void deleteAtlasesByTextureNames(const std::vector<std::string>& names);
  void deleteMainMenuAtlases() { deleteAtlasesByTextureNames(mainMenuTextureNames()); }
  void deleteGamePlayAtlases() { deleteAtlasesByTextureNames(playViewTextureNames()); }

  // Pages the named objects, already at their final scale. Without a prefix
  // the pages are registered at once in the in-memory form. With a prefix
  // they are written as prefix<n>.png and .xml and recorded in the store,
  // and nothing is registered; the count, the mark of a trusted cache, is
  // stored only after every page file was written. False when a write failed.
  bool addGraphics(std::vector<vec::DisplayObjectPtr> items, const std::string& prefix = "");
  // The in-memory pages of addGraphics, drawn but not registered: on any
  // thread, while the items are that thread's alone. pageSide is the
  // canvas of every page but a small last one. Each page comes with its
  // packed copy and its coverage, made on the drawing thread too.
  struct DrawnGraphics {
    std::vector<DynamicAtlas::DrawnPage> pages;
    std::vector<std::vector<std::string>> names;
    std::vector<std::shared_ptr<const media::PackedBitmap>> packed;
    std::vector<media::CoverageMaskPtr> coverage;
  };
  // `drawn` is told of each item once it is on its page.
  using ItemDrawn = std::function<void(vec::DisplayObject& item)>;
  static DrawnGraphics drawGraphics(std::vector<vec::DisplayObjectPtr> items, double pageSide,
                                    const ItemDrawn& drawn = {});
  // Uploads one drawn page and registers its names, as addGraphics does
  // without a prefix. The page's canvas is disposed once it is up.
  void addDrawnPage(DrawnGraphics& drawn, std::size_t page);
  // Pages the items as addGraphics does without a prefix, on the renderer's
  // thread: each page is drawn a band of rows at a time into its packed copy
  // and its coverage, then goes up from the packed copy a band at a time, so
  // no page is held whole and its items are gone before its texture is made.
  void addGraphicsByRows(std::vector<vec::DisplayObjectPtr> items, double pageSide, const ItemDrawn& drawn = {});
  // Whether the container's children fit a square of that side by the shelf rule.
  static bool isContainerFittinIn(const vec::Sprite& container, double size = 1024);
  // A set cached on an earlier start may be used: the version is unchanged,
  // a page count is stored and the first page's PNG exists.
  bool isCacheTrusted(const std::string& prefix) const;

  // Loads a set from its page files and registers its names, then calls
  // done, always later and once. A page that cannot be read makes the set
  // rebuild (its count is stored as 0 first), and the load runs again once.
  void generateViewTexture(const std::string& prefix, std::function<void()> done);
  void generatePlayViewTexture(std::function<void()> done) { generateViewTexture("play_view", std::move(done)); }
  void generateMainMenuTexture(std::function<void()> done) { generateViewTexture("main_menu", std::move(done)); }

  // Start-up steps: both scales, then the main-menu set, built or reused.
  // A set that must be built is drawn on worker threads while the loop goes
  // on; done runs later on this thread, once, when its files are written (or
  // kept in memory, see addGraphics), with an empty text, or with why it
  // could not be built.
  using SetDone = std::function<void(const std::string& error)>;
  void generateMainMenu(SetDone done);
  void generatePlayView(SetDone done);
  // Gives up a set build in progress, waiting for its threads: for the end
  // of a run. Its done never runs; the set stays untrusted.
  void cancelBuilds() { builder_.shutdown(); }
  // On a trusted cache, starts reading the cached files the start-up will
  // read, the background and the main-menu pages, side by side, for the
  // steps that read them to take; a file that fails to load then fails
  // there as it would have. The rest of the start-up must not rewrite them
  // in between, save by building a set, which forgets that set's pages.
  void readAheadCachedFiles();
  // Forgets whatever was read ahead and not taken.
  void dropReadAhead();
  void generateBackground();
  void saveBackground();
  // Calls back once, later, with the background texture bound to its file.
  void generateBackgroundTexture(std::function<void(gpu::TexturePtr)> callback);

  // Scales the object so that it covers (or fits inside) the area with its
  // aspect kept; returns the horizontal scale.
  static double resizeToFullInsideAndExtend(vec::DisplayObject& object, double width, double height);
  static double resizeToFitInside(vec::DisplayObject& object, double width, double height);

 protected:
  // Splits the items into pages by the shelf rule; each item is wrapped in
  // a sprite of its name, placed where the rule put it.
  static std::vector<vec::SpritePtr> organizeLayouts(std::vector<vec::DisplayObjectPtr> items,
                                                     double pageSide = DynamicAtlas::DEFAULT_CANVAS_WIDTH);

 private:
  // A page built for a set, encoded: written to its files, or kept so that
  // the set can still be shown this run when they could not be written.
  struct UnsavedPage {
    std::shared_ptr<const std::vector<uint8_t>> png;
    std::string description;
    std::vector<std::string> names;
  };

  // A set's pages drawn and encoded, off this thread, and the main-menu
  // scale its build found; or why it could not be built.
  struct DrawnSet {
    std::vector<UnsavedPage> pages;
    double mainMenuRatio = std::numeric_limits<double>::quiet_NaN();
    std::string error;
  };

  // The renderer set by the entry; throws std::logic_error when there is none.
  static gpu::Renderer& uploadRenderer();
  // The sets' builds, on any thread: the art's parts at their scales, paged and drawn.
  static DrawnSet drawMainMenuSet(vec::Library& art, const core::Rect& stage, double fitInRatio);
  static DrawnSet drawPlayViewSet(vec::Library& art, const core::Rect& stage, double fitInRatio);
  // Pages the items as the file-cached form has them and draws and encodes
  // every page, the pages in parallel.
  static DrawnSet drawPages(std::vector<vec::DisplayObjectPtr> items, const std::string& prefix);
  static void addTextTextures(vec::Sprite& clip, const std::vector<std::string>& names, double mainMenuScale,
                              double fitScale);
  // Whatever the set had cached is void from here on; its names are marked
  // as being built until storeSet.
  void beginSet(const std::string& prefix, const std::vector<std::string>& names);
  // Writes the drawn pages as prefix<n>.png and .xml and records them, as addGraphics says.
  bool storeSet(const std::string& prefix, DrawnSet drawn);
  // Builds a known set (the main-menu or the play-view one) on the builder;
  // false, and nothing started, for any other prefix.
  bool buildSet(const std::string& prefix, SetDone done);
  void loadSet(const std::string& prefix, std::function<void()> done, bool mayRebuild);
  void registerLoaded(const std::string& prefix, const std::vector<std::shared_ptr<gpu::TextureAtlas>>& atlases);
  void registerUnsaved(const std::string& prefix);
  // The background art at the size it is drawn: 8/10 of the size that covers the stage.
  vec::MovieClipPtr sizedBackground() const;
  // The texture of a background canvas, of only the part the art covers.
  gpu::TexturePtr backgroundTexture(const media::Bitmap& canvas, gpu::TextureSource source) const;
  media::BitmapPtr drawBackground() const;
  // Whether the start-up uses the background file as it is rather than drawing it.
  bool backgroundIsCached() const;
  media::ReadAhead::Files backgroundFiles() const;
  void readAheadBackground();
  // The main-menu scale of a cached main-menu set this start may use.
  std::optional<double> storedMainMenuRatio() const;
  void readAheadMainMenu();
  std::string failureText(const std::string& name, const TextureAssociateEntry& entry) const;

  Services services_;
  std::map<std::string, TextureAssociateEntry> textureAssociate_;
  std::map<std::string, std::vector<UnsavedPage>> unsaved_;
  media::BitmapPtr background_;
  media::ReadAhead readAhead_;
  std::unique_ptr<media::FileBatchLoader> backgroundLoader_;
  // Last, so that a build in progress ends before anything it reports to.
  media::WorkerQueue builder_;

  static inline core::Rect stage_{};
};

}  // namespace game
