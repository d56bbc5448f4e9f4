/*
 * Gives tests of the classic screens a headless game, a way to find a screen's parts by name, and
 * pointer input aimed at them. SetUp() has to run before a screen is built, since it puts the
 * stage size, the ratio and the sound library in place. Clicks go through the classic stage as a
 * pointer down and up, and sounds are counted on the virtual backend.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "media/VirtualSoundBackend.h"
#include "vector/DisplayObject.h"
#include "vector/Sprite.h"

// The classic screens on a wide 1200 x 768 device (logical 600 x 384,
// fitInRatio 0.25), so that centring and edge placement show, with the
// screens' sounds on a virtual backend, each of its own length.
class ClassicScreenRig : public HeadlessGame {
 protected:
  static constexpr double kDeviceWidth = 1200, kDeviceHeight = 768;

  ClassicScreenRig() : HeadlessGame(1200, 768) {}

  void SetUp() override {
    host.statics().set({.stage = core::Point{600, 384}, .fitInRatio = 0.25, .realStage = classicStage.get()});
    const auto soundDir = dataDir / "sounds";
    std::filesystem::create_directories(soundDir);
    for (const auto& [name, millis] : soundLengths) {
      // The file is left empty; the clip's length comes from defineClip() below, under the same
      // name.
      std::ofstream(soundDir / (name + ".ogg"));
      sounds->defineClip(name, millis);
    }
    host.statics().setSounds(std::make_shared<media::SoundLibrary>(soundDir, sounds));
  }

  // A part of the screen's clip, searched from the classic stage down.
  vec::DisplayObject* part(const char* name) {
    // Takes the first match in child order. Children of the stage that are not sprites are
    // skipped, and a sprite's own name is not compared, only the names searched inside it.
    for (const auto& child : *classicStage->children())
      if (auto* clip = dynamic_cast<vec::Sprite*>(child.get()))
        if (auto* found = clip->getChildByName(name)) return found;
    return nullptr;
  }
  core::Rect onStage(const char* name) {
    vec::DisplayObject* p = part(name);
    EXPECT_NE(p, nullptr) << name;
    // A missing part fails the test but does not stop it, so callers get an empty rectangle
    // instead of a null dereference.
    return p ? p->getBounds(nullptr) : core::Rect{};
  }

  void press(core::Point p) { classicStage->feedPointer({plat::PointerEvent::Kind::Down, 0, p}); }
  void release(core::Point p) { classicStage->feedPointer({plat::PointerEvent::Kind::Up, 0, p}); }
  core::Point centreOf(const char* name) {
    const core::Rect b = onStage(name);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void click(const char* name) {
    // Worked out once, so the release lands where the press did even if the press moves or removes
    // the part.
    const core::Point p = centreOf(name);
    press(p);
    release(p);
  }

  std::size_t soundsPlaying() const { return sounds->playingCount(); }

  const std::map<std::string, double> soundLengths{{"soundfx1", 100},         {"soundfx9", 3000},
                                                   {"intro_instrumental", 60000}, {"soundyouwinfx", 1000},
                                                   {"soundgameoverfx", 2000}};
  std::shared_ptr<media::VirtualSoundBackend> sounds = std::make_shared<media::VirtualSoundBackend>(8);
};
