#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Loop.h"
#include "display/Engine.h"
#include "media/SoundLibrary.h"
#include "platform/Window.h"
#include "tween/Juggler.h"
#include "vector/Stage.h"

namespace game {

class MainProject;
class SplashScreen;

// The game's process-wide statics, set for one scope and put back as they
// were when the scope ends: MainProject::splashScreen and gpuEngine;
// AssetsManager's stage, realStage, fitInRatio and mainMenuRatio;
// SaveLoadData::IS_NEW_VERSION; RatingPromptWrapper's stage;
// PuzzleArea::levelTexture; SunRays::showing; and the platform's own two,
// the renderer textures are uploaded to and the sounds the game plays.
//
// It is the only place outside their owners that writes them: a test that
// needs a scale or a stage says so here instead of assigning the static.
//
//   game::GameStatics statics{{.fitInRatio = 0.5}};      // a whole test
//   statics.setFitInRatio(0);                            // later in it
//
// Everything is snapshotted on construction and restored on destruction,
// including what the game itself wrote meanwhile (the start-up sets the
// scales, the entry the stages). Scopes nest; end them in reverse order,
// as members and locals do.
class GameStatics {
 public:
  // What to set; a field left empty keeps its current value.
  struct Values {
    std::optional<core::Point> stage{};  // the logical stage size (setStageDimations)
    std::optional<double> fitInRatio{};
    std::optional<double> mainMenuRatio{};
    std::optional<bool> isNewVersion{};
    std::optional<vec::Stage*> realStage{};
    std::optional<gpu::Renderer*> renderer{};
    std::optional<gpu::Engine*> gpuEngine{};
    std::optional<std::shared_ptr<media::SoundLibrary>> sounds{};
    std::optional<bool> sunRaysShowing{};
  };

  GameStatics();
  explicit GameStatics(const Values& values);
  ~GameStatics();
  GameStatics(const GameStatics&) = delete;
  GameStatics& operator=(const GameStatics&) = delete;

  // Sets the given fields now; the scope still restores what was there at its start.
  void set(const Values& values);
  void setStage(double width, double height) { set({.stage = core::Point{width, height}}); }
  void setFitInRatio(double ratio) { set({.fitInRatio = ratio}); }
  void setMainMenuRatio(double ratio) { set({.mainMenuRatio = ratio}); }
  void setNewVersion(bool isNew) { set({.isNewVersion = isNew}); }
  void setSounds(std::shared_ptr<media::SoundLibrary> sounds) { set({.sounds = std::move(sounds)}); }

  // True when every static is as at launch: no stages, no engine, no
  // renderer, no splash, no sounds, no level texture, no sun rays, unset
  // (NaN) scales, not a new version, no atlas load under way.
  static bool atLaunchState();

 private:
  struct Snapshot;
  std::unique_ptr<Snapshot> saved_;
};

// The platform for one run of the game, for the app and for the tests: the
// loop, the tween juggler, the window (real, or offscreen in a test), the GPU
// tree (gpu::Engine), the classic display's stage (vec::Stage) and the
// sounds, with the routing between them:
//   - the pointer reaches both displays: the classic stage
//     as the mouse, the GPU tree as touches;
//   - the application's key and lifecycle notifications reach the classic
//     stage (keyDown/keyUp, activate/deactivate);
//   - each frame, after the per-frame event, the classic stage is drawn over
//     the GPU tree as its overlay.
//
// Construction sets the platform's statics (GameStatics): the upload
// renderer and the sounds, and, with asIfLaunched, what the entry sets at
// launch. The device services (MobileUtils) listen to the application anew
// for the run. Destruction takes the classic stage's children down and puts
// every game static back as it was (the launch state, for the first host),
// and resets the application (listeners, overrides, services); the key
// state goes with the classic stage.
//
// The app:
//   game::GameHost host({.headless = false, .deviceWidth = 1024, .deviceHeight = 768, .dataDir = dir});
//   host.launch();
//   host.run(frames);
//
// A headless test (see tests/game/HeadlessGame.h for the gtest fixture):
//   game::GameHost host({.deviceWidth = 1024, .deviceHeight = 768});
//   host.launch();                                    // the entry on the classic stage
//   host.framesUntil([] { return game::MainProject::splashScreen == nullptr; });
//   host.engine().writeFramePng("/tmp/frame.png");
//
// Headless means a VirtualClock that moves only through frames() (one
// 60 Hz frame at a time by default), an offscreen window of the device's
// size (SDL_VIDEODRIVER=offscreen unless the environment says otherwise),
// no OS events pumped unless asked (a test feeds pointer, keys and lifecycle itself),
// a fresh data directory removed at the end unless one is given, and the
// packaged assets. One host exists at a time.
class GameHost {
 public:
  struct Options {
    // Virtual clock, offscreen window, no OS events; false: the app's real
    // clock and window, pumping OS events.
    bool headless = true;
    // The app on a clock of its own frames: each turn advances it by one
    // frame and none waits, so a run is deterministic and unpaced.
    bool fixedStep = false;
    // Whether each loop turn pumps the window's OS events (pointer, keys,
    // lifecycle). Empty: only outside headless; a headless test of input
    // that goes through the OS event queue turns it on.
    std::optional<bool> pumpEvents{};
    // The pretended device in pixels; the window takes its size. With
    // fullscreen the device is the desktop and these are ignored.
    int deviceWidth = 1024;
    int deviceHeight = 768;
    bool fullscreen = false;
    // Saved progress and the picture cache. Empty: headless, a fresh
    // directory removed at the end; else the storage's current one.
    std::optional<std::filesystem::path> dataDir{};
    // The packaged assets. Empty: the storage's current ones (which follow
    // $MOSSBANK_ASSETS, set for every test).
    std::optional<std::filesystem::path> assetsDir{};
    // The processor architecture the game sees ("ARM" turns on the back key).
    std::optional<std::string> arch{};
    // The sounds the game plays. Empty: headless, none (silence); else the
    // packaged sounds on the audio device, or none when it does not open.
    std::shared_ptr<media::SoundLibrary> sounds{};
    // Also set at once what the entry sets at launch (the logical stage, the
    // classic stage as realStage and as the key state's stage, the GPU tree
    // in gpuEngine with its viewport and stage size), for a test that puts
    // screens up without the entry and its start-up.
    bool asIfLaunched = false;
    // Statics a test needs on top (scales, a new version, ...).
    GameStatics::Values statics{};
    std::string title{};  // the window's
    uint32_t clearColor = 0x7EC8E3;
  };

  // Milliseconds of one 60 Hz frame.
  static constexpr double kFrameMs = 1000.0 / 60.0;

  GameHost();
  explicit GameHost(const Options& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // The entry on the classic stage, as the platform launches it.
  std::shared_ptr<MainProject> launch();

  // The app: runs the loop until the game exits, or for at most maxFrames turns.
  void run(uint64_t maxFrames = 0) { loop_.run(maxFrames); }
  // Headless: advances the virtual clock by ms and runs a loop turn, n times.
  void frames(int n = 1, double ms = kFrameMs);
  // Headless: steps frames until done() holds, giving the file workers real
  // time between them; false when it never held within maxFrames and a
  // minute of real time.
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000);

  // Input as the window delivers it, routed to both displays.
  void feedPointer(const plat::PointerEvent& event) { window_.pointer.dispatch(event); }
  void pointerDown(core::Point devicePx, int id = 0) { feedPointer({plat::PointerEvent::Kind::Down, id, devicePx}); }
  void pointerMove(core::Point devicePx, int id = 0) { feedPointer({plat::PointerEvent::Kind::Move, id, devicePx}); }
  void pointerUp(core::Point devicePx, int id = 0) { feedPointer({plat::PointerEvent::Kind::Up, id, devicePx}); }
  // Keys and lifecycle go through core::Application (pressKey, releaseKey,
  // notifyActivated, notifyDeactivated), which the host routes on.

  // Writes what the window shows now; false with the reason in error.
  bool writeFramePng(const std::filesystem::path& file, std::string* error = nullptr);

  core::Loop& loop() { return loop_; }
  tween::Juggler& juggler() { return juggler_; }
  plat::Window& window() { return window_; }
  gpu::Engine& engine() { return engine_; }
  const std::shared_ptr<vec::Stage>& classicStage() const { return classicStage_; }
  GameStatics& statics() { return *statics_; }
  // The device size in pixels (the window's).
  core::Point deviceSize() const { return deviceSize_; }
  const std::filesystem::path& dataDir() const { return environment_.dataDir; }

 private:
  struct Environment {
    explicit Environment(const Options& options);
    ~Environment();
    bool headless;
    std::filesystem::path dataDir;
    bool removeDataDir = false;
    std::filesystem::path previousData, previousAssets;
  };

  Environment environment_;
  core::Loop loop_;
  tween::Juggler juggler_;
  plat::Window window_;
  core::Point deviceSize_;
  gpu::Engine engine_;
  std::shared_ptr<vec::Stage> classicStage_;
  std::unique_ptr<GameStatics> statics_;
  std::vector<core::HookId> hooks_;
  // Where the classic stage's drawn areas go: into the GPU overlay.
  vec::Stage::AreaSink paintOverlay_;
  core::Connection pointer_;
};

}  // namespace game
