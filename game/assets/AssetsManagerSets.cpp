// The two cached atlas sets: the main-menu set from AssetsHolder and the
// play-view set from GameAssets, with the text textures made for them.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Loop.h"
#include "core/ParallelFor.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/AtlasLoader.h"
#include "game/utils/BitmapUtils.h"
#include "game/utils/Cloner.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "media/Resize.h"
#include "vector/Bitmap.h"
#include "vector/MovieClip.h"
#include "vector/RequiredPart.h"

namespace game {

namespace {

// The prefix selects the set in buildSet and keys its stored canvas count; the main menu's first
// page is looked for on the device as main_menu1.png.
const char* const kMainMenu = "main_menu";
const char* const kPlayView = "play_view";

// A caption drawn in the game's text style, with rows cut from the top and the bottom.
struct TextTexture {
  const char* name;
  const char* text;
  double fontSize;
  double topCut;
  double rowsRemoved;  // from the text bitmap's height, the kept height truncated
  bool mainMenuScale;  // mainMenuRatio, else fitInRatio
};

// Captions are made in this table's order, whatever the order of the names asked for. btn_back
// belongs to the main menu's names but takes fitInRatio.
const TextTexture kTextTextures[] = {
    {"btn_start_game", "START GAME", 126, 60, 114, true}, {"btn_load_game", "LOAD GAME", 126, 60, 114, true},
    {"btn_back", "back", 131, 70, 112.5, false},          {"btn_resume", "resume", 131, 75, 120, false},
    {"btn_restart", "restart", 131, 75, 120, false},      {"btn_mainmenu", "main menu", 131, 70, 112.5, false},
    {"effectText1", "AMAZING!", 266, 75, 120, false},     {"effectText2", "WOW!", 266, 75, 120, false},
    {"effectText3", "GOOD!", 266, 75, 120, false},        {"effectText4", "GREAT JOB!", 266, 75, 120, false},
    {"effectText5", "EXCELLENT!", 266, 75, 120, false},
};

// stem followed by the number, as the numbered parts are named.
std::string numbered(const char* stem, int number) {
  std::string name(stem);
  name += std::to_string(number);
  return name;
}

// Multiplies the scale the object already has, so its own proportions survive and a second call on
// the same object compounds.
void scaleBy(vec::DisplayObject& object, double sx, double sy) {
  object.setScaleX(object.scaleX() * sx);
  object.setScaleY(object.scaleY() * sy);
}

// The result follows names, not the clip's child order. Parts made in code must already be in the
// clip, under these names.
std::vector<vec::DisplayObjectPtr> partsInOrder(vec::Sprite& clip, const std::string& symbol,
                                                const std::vector<std::string>& names) {
  std::vector<vec::DisplayObjectPtr> parts;
  for (const std::string& name : names) parts.push_back(vec::requiredPart(clip, symbol, name));
  return parts;
}

}  // namespace

// Makes the captions in two steps: the pixels in parallel, then one named holder for each, added
// to the clip so that partsInOrder finds it like any part of the art.
void AssetsManager::addTextTextures(vec::Sprite& clip, const std::vector<std::string>& names, double mainMenuScale,
                                    double fitScale) {
  std::vector<const TextTexture*> wanted;
  for (const TextTexture& t : kTextTextures)
    if (std::find(names.begin(), names.end(), t.name) != names.end()) wanted.push_back(&t);
  // Each caption is drawn on its own: side by side.
  std::vector<media::BitmapPtr> cropped(wanted.size());
  // Each run writes only its own slot of a vector sized beforehand, so no lock is needed. The clip
  // is left alone until all captions are drawn.
  core::parallelFor(wanted.size(), [&](std::size_t i) {
    const TextTexture& t = *wanted[i];
    media::BitmapPtr text = BitmapUtils::getBitmapText(t.text, "Allgemeine", t.fontSize, 0xF7931E, 1, 0x603813);
    // A text 200 rows high with 112.5 removed keeps trunc(87.5) = 87 rows, starting at topCut.
    const double kept = std::trunc(text->height() - t.rowsRemoved);
    cropped[i] = BitmapUtils::getCroppedBitmap(*text, 0, t.topCut, text->width(), kept);
    text->dispose();
  });
  // Back on one thread, since every caption goes into the same clip.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const double scale = wanted[i]->mainMenuScale ? mainMenuScale : fitScale;
    auto picture = std::make_shared<vec::Bitmap>(cropped[i], true);
    picture->setScaleX(scale);
    picture->setScaleY(scale);
    // The name goes on the holder and the scale on the picture inside, so the holder itself is
    // left unscaled.
    auto holder = std::make_shared<vec::Sprite>();
    holder->setName(wanted[i]->name);
    holder->addChild(picture);
    clip.addChild(holder);
  }
}

// The one test of whether the cached menu can be used. It gives no value for a new version, for no
// stored canvases, and for a ratio that is missing, of another type, not finite or not positive.
std::optional<double> AssetsManager::storedMainMenuRatio() const {
  if (SaveLoadData::IS_NEW_VERSION || services_.store.getCanvases(kMainMenu) == 0) return std::nullopt;
  const auto stored = services_.store.getProperty("mainMenuRatio");
  // get_if gives null when the property holds another type. The pointer looks into stored, so the
  // number is copied out before this returns.
  const double* ratio = stored ? std::get_if<double>(&*stored) : nullptr;
  // Cached art without a usable scale cannot be laid out: build it again.
  if (!ratio || !std::isfinite(*ratio) || *ratio <= 0) return std::nullopt;
  return *ratio;
}

// Asks the same two questions as generateMainMenu, so pages are read ahead only when that call
// would take the cached set.
void AssetsManager::readAheadMainMenu() {
  if (storedMainMenuRatio() && services_.device.doesFileExist(std::string(kMainMenu) + "1.png"))
    AtlasLoader::readAhead(kMainMenu, services_.store.getCanvases(kMainMenu), services_.storage);
}

void AssetsManager::readAheadCachedFiles() {
  readAheadBackground();
  readAheadMainMenu();
}

void AssetsManager::dropReadAhead() {
  readAhead_.clear();
  AtlasLoader::dropReadAhead(kMainMenu);
}

void AssetsManager::generateMainMenu(SetDone done) {
  // Set before either path, because buildSet copies it for the drawing job.
  fitInRatio = fitInRatioForStage();
  if (const std::optional<double> ratio = storedMainMenuRatio()) {
    // If the first page file turns out to be missing, this value stands only until the rebuilt set
    // replaces it.
    mainMenuRatio = *ratio;
    if (services_.device.doesFileExist(std::string(kMainMenu) + "1.png")) {
      // Posted rather than called, so done runs after this function has returned, as it also does
      // after a build.
      core::post([done = std::move(done)] { done(""); });
      return;
    }
  }
  buildSet(kMainMenu, std::move(done));
}

// Scales the parts in place, adds the captions and the resized logo, then draws everything in list
// order. It runs on a worker: the parameter and the local ratio hide the members of the same
// names, and the result goes back in DrawnSet instead of being written to them.
AssetsManager::DrawnSet AssetsManager::drawMainMenuSet(vec::Library& art, const core::Rect& stage, double fitInRatio) {
  const std::string symbol = "AssetsHolder";
  vec::MovieClipPtr clip = art.require(symbol);
  const std::vector<std::string>& names = mainMenuTextureNames();

  vec::DisplayObject& back = *vec::requiredPart(*clip, symbol, "main_menu_back_mc");
  // Setting the width changes scaleX, which is then read back as the ratio: art 1000 wide at scale
  // 1 on a 1500 stage gives 1.5. The same value on y keeps the proportions, so the height need not
  // match the stage.
  back.setWidth(stage.width);
  const double mainMenuRatio = back.scaleX();
  back.setScaleY(mainMenuRatio);

  std::vector<std::string> atMainMenuScale = {"rateUs_mc", "mossbank_top", "fly_sheep"};
  // Everything from leftHand to the end of the list takes the main-menu ratio. A name added after
  // it is scaled here; one added before it needs its own scaling in this function.
  const auto firstSheepPart = std::find(names.begin(), names.end(), "leftHand");
  atMainMenuScale.insert(atMainMenuScale.end(), firstSheepPart, names.end());
  for (const std::string& name : atMainMenuScale)
    scaleBy(*vec::requiredPart(*clip, symbol, name), mainMenuRatio, mainMenuRatio);

  addTextTextures(*clip, names, mainMenuRatio, fitInRatio);

  for (const char* name : {"lock", "closeButton", "loadGame_mc", "loadBox"})
    scaleBy(*vec::requiredPart(*clip, symbol, name), fitInRatio, fitInRatio);
  // With fitInRatio 0.8 the arrow's scale is multiplied by 1.2.
  scaleBy(*vec::requiredPart(*clip, symbol, "arrow_mc"), fitInRatio * 1.5, fitInRatio * 1.5);

  // The logo is resampled to its final size instead of scaled: 333 wide at 0.5 becomes 166 pixels.
  // The copy is added as logo_mc2, the name in the list; logo_mc itself is not listed and so is
  // not drawn as a part.
  vec::DisplayObject& logo = *vec::requiredPart(*clip, symbol, "logo_mc");
  media::BitmapPtr logoPixels = Cloner::cloneBitmap2Advanced(logo);
  media::BitmapPtr resized =
      media::resizeLetterbox(*logoPixels, static_cast<int>(std::trunc(logo.width() * fitInRatio)),
                             static_cast<int>(std::trunc(logo.height() * fitInRatio)));
  logoPixels->dispose();
  auto logo2 = std::make_shared<vec::Bitmap>(resized, true);
  logo2->setName("logo_mc2");
  clip->addChild(logo2);

  // Has to follow the captions and logo_mc2, which are looked up here by name.
  DrawnSet drawn = drawPages(partsInOrder(*clip, symbol, names), kMainMenu);
  drawn.mainMenuRatio = mainMenuRatio;
  return drawn;
}

// Unlike generateMainMenu this does not compute fitInRatio, so it must already be set when a build
// is needed.
void AssetsManager::generatePlayView(SetDone done) {
  if (isCacheTrusted(kPlayView)) {
    core::post([done = std::move(done)] { done(""); });
    return;
  }
  buildSet(kPlayView, std::move(done));
}

AssetsManager::DrawnSet AssetsManager::drawPlayViewSet(vec::Library& art, const core::Rect& stage, double fitInRatio) {
  const std::string symbol = "GameAssets";
  vec::MovieClipPtr clip = art.require(symbol);
  const std::vector<std::string>& names = playViewTextureNames();

  vec::DisplayObject& ele1 = *vec::requiredPart(*clip, symbol, "ele1");
  // Width and height are set separately, so the proportions may change: a 1630 by 978 stage gives
  // 1000 by 600.
  ele1.setWidth(stage.width / 1.63);
  ele1.setHeight(stage.height / 1.63);
  // The other frames take over ele1's resulting scale, not its size, and lose any scale of their
  // own.
  for (int i = 2; i <= 7; ++i) {
    vec::DisplayObject& frame = *vec::requiredPart(*clip, symbol, numbered("ele", i));
    frame.setScaleX(ele1.scaleX());
    frame.setScaleY(ele1.scaleY());
  }
  // The factors come to 15.12 times fitInRatio across and 6.3 times down.
  scaleBy(*vec::requiredPart(*clip, symbol, "ray"), 10.8 * fitInRatio * 1.4, 4.5 * fitInRatio * 1.4);
  for (int i = 1; i <= 4; ++i)
    scaleBy(*vec::requiredPart(*clip, symbol, numbered("star", i)), fitInRatio * 3 * 0.5, fitInRatio * 3 * 0.5);

  for (const std::string& name : names) {
    // rfind from position 0 is a prefix test. Any new name starting with ele or star is skipped
    // below and must be scaled by the loops above.
    const bool ownScale = name == "ray" || name.rfind("ele", 0) == 0 || name.rfind("star", 0) == 0;
    // Captions get their scale in addTextTextures, which runs after this loop.
    const bool madeHere = std::any_of(std::begin(kTextTextures), std::end(kTextTextures),
                                      [&](const TextTexture& t) { return name == t.name; });
    if (!ownScale && !madeHere) scaleBy(*vec::requiredPart(*clip, symbol, name), fitInRatio, fitInRatio);
  }
  // No main-menu caption is among the play view's names.
  addTextTextures(*clip, names, std::numeric_limits<double>::quiet_NaN(), fitInRatio);

  return drawPages(partsInOrder(*clip, symbol, names), kPlayView);
}

// Returns false for an unknown prefix without calling done. True means the build was queued; its
// outcome reaches done later, as an empty string or an error message.
bool AssetsManager::buildSet(const std::string& prefix, SetDone done) {
  const bool mainMenu = prefix == kMainMenu;
  if (!mainMenu && prefix != kPlayView) return false;
  beginSet(prefix, mainMenu ? mainMenuTextureNames() : playViewTextureNames());
  // Copied before the job is queued, so a later change of the members cannot alter a set half
  // drawn.
  const double fit = fitInRatio;
  const core::Rect stage = stage_;
  // Drawing a set takes several frames' time: the workers draw it while the loop goes on.
  builder_.submit([this, prefix, mainMenu, stage, fit, done = std::move(done)](const std::atomic<bool>&) {
    // Shared so that the job and its continuation hold the same result without copying the pages.
    auto drawn = std::make_shared<DrawnSet>();
    try {
      *drawn = mainMenu ? drawMainMenuSet(services_.art, stage, fit) : drawPlayViewSet(services_.art, stage, fit);
    } catch (const std::exception& e) {
      // Kept as text because the exception ends with this block; the continuation takes a
      // non-empty error as failure.
      drawn->error = e.what();
    }
    // The members are written here, not in the drawing part of the job.
    return media::WorkerQueue::Continuation([this, prefix, mainMenu, drawn, done] {
      if (!drawn->error.empty()) {
        // Takes the set's names out again before done hears of the failure, so none stays
        // associated with a texture that was not made.
        for (const std::string& name : mainMenu ? mainMenuTextureNames() : playViewTextureNames())
          textureAssociate_.erase(name);
        done(drawn->error);
        return;
      }
      if (mainMenu) {
        // Read before drawn is moved from below. The stored copy is what lets storedMainMenuRatio
        // accept the cached pages on a later start.
        mainMenuRatio = drawn->mainMenuRatio;
        services_.store.saveProperty("mainMenuRatio", mainMenuRatio);
      }
      storeSet(prefix, std::move(*drawn));
      done("");
    });
  });
  return true;
}

const std::vector<std::string>& AssetsManager::mainMenuTextureNames() {
  // Built once, and safely so when the loop and a worker both ask first. The order is the drawing
  // order, and leftHand's place in it decides which parts take the main-menu ratio.
  static const std::vector<std::string> names = {
      "main_menu_back_mc", "fly_sheep", "loadGame_mc", "rateUs_mc", "mossbank_top", "logo_mc2", "arrow_mc",
      "loadBox", "btn_start_game", "btn_load_game", "btn_back", "closeButton", "lock", "leftHand", "rightHand",
      "rightEar", "leftEar", "sheepface1", "sheep1leg1", "sheep1leg2", "atlasGraphic", "sheep1middle", "leftHand2",
      "rightHand2", "rightEar2", "leftEar2", "sheepface2", "sheep2leg1", "sheep2leg2", "sheep2middle",
      "sheepUmbrellaBody", "sheep3head", "sheep3leg", "umbrella", "ball", "sheep4body", "sheep4head", "sheep4leg1",
      "sheep4leg2", "sheep4leg3", "sheep4leg4", "sheep4grass", "menu_butterfly2_left", "menu_butterfly2_middle",
      "question", "sheep5mouth", "sheep5head", "sheep5rightEar", "sheep5leftEar", "sheep5body", "sheep5leg1",
      "sheep5leg2", "sheep5leg3", "sheep5leg4", "sheepSmoke", "head6", "sheep6eye1", "sheep6eye2", "sheep6body",
      "sheep6mouth", "sheep6arm1", "sheep6arm2", "sheep6leg1", "sheep6leg2", "sheep7body", "sheep7head", "bottle",
      "sheep7smoke", "sheep7arm1", "sheep7arm2", "sheep8head", "sheep8body", "sheep8hand1", "sheep8hand2",
      "sheep8leg1", "sheep8leg2", "head9", "rightEar9", "leftEar9", "body9", "ground1", "ground2", "baloon",
      "baloonRope1", "baloonRope2", "sheep10leg1", "sheep10leg2", "sheep10leg3", "sheep10body", "sheep10head",
      "sheep10ear1", "sheep10ear2", "sheep11head", "sheep11body", "sheep11leg1", "sheep11leg2", "sheep11leg3",
      "sheep11leg4", "sheep11ear1", "sheep11ear2", "cloudSky"};
  return names;
}

const std::vector<std::string>& AssetsManager::playViewTextureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // The upper bound has to agree with the frame loop in drawPlayViewSet, or a frame would go
    // unscaled.
    for (int i = 1; i <= 7; ++i) list.push_back(numbered("ele", i));
    for (int i = 1; i <= 28; ++i) list.push_back(numbered("grassPart", i));
    for (const char* name : {"btn_resume", "btn_restart", "btn_mainmenu"}) list.emplace_back(name);
    for (int i = 1; i <= 5; ++i) list.push_back(numbered("effectText", i));
    for (int i = 1; i <= 12; ++i) list.push_back(numbered("Z", i));
    for (int i = 1; i <= 12; ++i) list.push_back(numbered("sleep", i));
    for (const char* name : {"pauseBG", "resume_btn", "ray", "star1", "star2", "star3", "star4",
                             "sheepAmazingEffect", "bonusPiece", "bonusMagnet", "bonusTime", "bonusBulb", "clickText",
                             "bubble", "menu_btn", "pause_btn", "hint_btn", "continue_btn", "menuPanel", "t1", "t2",
                             "t3", "openClosePanel", "panelCloseButton", "panelOpenButton"})
      list.emplace_back(name);
    return list;
  }();
  return names;
}

}  // namespace game
