/*
 * Turns the application's key presses into a back signal or an exit, asks for the screen to stay
 * awake on activation, and passes file work to the storage. The handlers are registered under this
 * object's address, which is also how the destructor takes them off again.
 */
#include "game/utils/MobileUtils.h"

namespace game {

MobileUtils& MobileUtils::getInstance() {
  static MobileUtils instance(core::Application::instance(), plat::AppStorage::instance());
  return instance;
}

MobileUtils::MobileUtils(core::Application& application, plat::AppStorage& storage)
    : application_(application), storage_(storage) {
  listenToApplication();
}

MobileUtils::~MobileUtils() {
  application_.activated.remove(this);
  application_.keyDown.remove(this);
}

void MobileUtils::listenToApplication() {
  // Removing first lets this be called repeatedly without doubling a handler, and leaves none
  // behind if the processor is no longer "ARM".
  application_.activated.remove(this);
  application_.keyDown.remove(this);
  if (application_.cpuArchitecture() != "ARM") return;
  application_.activated.add(this, [this] { application_.setIdleMode(core::IdleMode::KeepAwake); });
  application_.keyDown.add(this, [this](core::KeyEvent& event) { handleKeys(event); });
}

void MobileUtils::handleKeys(core::KeyEvent& event) {
  // Every key, not only back and exit: the device handles none of them itself.
  event.preventDefault();
  event.stopPropagation();
  if (event.code == core::keys::Back) {
    onBack.dispatch();
  } else if (event.code == core::keys::Exit) {
    exitApp();
  }
}

void MobileUtils::exitApp() { application_.exit(); }

plat::WriteResult MobileUtils::saveToFile(std::vector<uint8_t>& bytes, const std::string& fileName) {
  plat::WriteResult result = storage_.write(fileName, bytes);
  bytes.clear();
  // Clearing alone keeps the capacity; this asks for the memory back as well. A caller that wants
  // to retry a failed write needs its own copy.
  bytes.shrink_to_fit();
  return result;
}

bool MobileUtils::doesFileExist(const std::string& fileName) const { return storage_.exists(fileName); }

}  // namespace game
