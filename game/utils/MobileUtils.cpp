#include "game/utils/MobileUtils.h"

namespace game {

MobileUtils& MobileUtils::getInstance() {
  static MobileUtils instance(core::Application::instance(), core::AppStorage::instance());
  return instance;
}

MobileUtils::MobileUtils(core::Application& application, core::AppStorage& storage)
    : application_(application), storage_(storage) {
  if (application_.cpuArchitecture() != "ARM") return;
  activated_ = application_.activated.add([this] { application_.setIdleMode(core::IdleMode::KeepAwake); });
  keyDown_ = application_.keyDown.add([this](core::KeyEvent& event) { handleKeys(event); });
}

MobileUtils::~MobileUtils() {
  application_.activated.remove(activated_);
  application_.keyDown.remove(keyDown_);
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

core::WriteResult MobileUtils::saveToFile(std::vector<uint8_t>& bytes, const std::string& fileName) {
  core::WriteResult result = storage_.write(fileName, bytes);
  bytes.clear();
  bytes.shrink_to_fit();
  return result;
}

bool MobileUtils::doesFileExist(const std::string& fileName) const { return storage_.exists(fileName); }

}  // namespace game
