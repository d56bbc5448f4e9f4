#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/Signal.h"
#include "platform/AppStorage.h"

namespace game {

// Device services: the hardware back key as a signal, the exit key, keeping
// the screen awake, and files in the app's private storage. On a device
// whose processor is not "ARM" the keys keep the platform's own handling.
class MobileUtils {
 public:
  // The instance on the process's application and storage, made on the first call.
  static MobileUtils& getInstance();

  MobileUtils(core::Application& application, plat::AppStorage& storage);
  ~MobileUtils();
  MobileUtils(const MobileUtils&) = delete;
  MobileUtils& operator=(const MobileUtils&) = delete;

  // Each press of the back key on "ARM"; the in-game menu button dispatches it too.
  core::Signal<> onBack;

  void exitApp();

  // Listens to the application's activate and key-down notifications if its
  // processor is "ARM", else to nothing. Construction does it; a run that
  // resets the application (the next host in one process) does it again.
  void listenToApplication();

  // Replaces the named file with the whole buffer, atomically: a failed or
  // interrupted write leaves the old file as it was. The buffer is emptied
  // either way; the result tells whether the file now holds the bytes.
  plat::WriteResult saveToFile(std::vector<uint8_t>& bytes, const std::string& fileName = "out.png");
  bool doesFileExist(const std::string& fileName = "out.png") const;

 private:
  void handleKeys(core::KeyEvent& event);

  core::Application& application_;
  plat::AppStorage& storage_;
};

}  // namespace game
