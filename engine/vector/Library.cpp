/*
 * Loads SVG symbols from an art directory on demand, caches the parsed templates and builds movie
 * clips from them. Parsing one symbol may ask for others through a lookup that leads back into
 * symbol(), so that method takes no lock; load, create and require lock once around the whole
 * chain. Results and failures are both cached by name.
 */
#include "vector/Library.h"

#include <algorithm>
#include <stdexcept>

#include "platform/AppStorage.h"
#include "vector/Fonts.h"
#include "vector/SvgReader.h"

namespace vec {

Library::Library(std::filesystem::path artDirectory, std::filesystem::path fontsDirectory)
    : directory_(std::move(artDirectory)) {
  if (fontsDirectory.empty()) {
    // The error code overload reports an unreadable path as "not a directory" instead of throwing.
    std::error_code ec;
    fontsDirectory = directory_.parent_path() / "fonts";
    if (!std::filesystem::is_directory(fontsDirectory, ec))
      fontsDirectory = plat::AppStorage::instance().assetsDirectory() / "fonts";
  }
  Fonts::registerDirectory(fontsDirectory);
}

namespace {

// A symbol is a file of the art directory itself, never a path out of it.
bool plainName(const std::string& symbol) {
  // The length of 3 is given because the set ends in a NUL character, which would otherwise end
  // the literal early. A name of ".." needs no test, since ".svg" is appended before it is used as
  // a path.
  return !symbol.empty() && symbol.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

}  // namespace

bool Library::has(const std::string& symbol) const {
  std::error_code ec;
  return plainName(symbol) && std::filesystem::is_regular_file(directory_ / (symbol + ".svg"), ec);
}

std::vector<std::string> Library::symbols() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
  // Directory iteration has no defined order, so sorting keeps the result stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::shared_ptr<const ClipTemplate> Library::symbol(const std::string& name, std::string& error) {
  if (const auto it = parsed_.find(name); it != parsed_.end()) return it->second;
  if (const auto it = failed_.find(name); it != failed_.end()) {
    error = it->second;
    return nullptr;
  }
  // A missing file is not stored in failed_, so a symbol added to the directory later is found.
  if (!has(name)) {
    error = "no symbol \"" + name + "\" in " + directory_.string();
    return nullptr;
  }
  // If A uses B and B uses A, the nested request for A finds it still in loading_ and gets this
  // error instead of recursing without end.
  if (loading_.count(name)) {
    error = "symbol \"" + name + "\" uses itself";
    return nullptr;
  }
  loading_.insert(name);
  const SymbolLookup lookup = [this](const std::string& other, std::string& why) { return symbol(other, why); };
  auto clip = readSvgSymbol(directory_ / (name + ".svg"), lookup, error);
  loading_.erase(name);
  if (!clip) {
    failed_[name] = error;
    return nullptr;
  }
  parsed_[name] = clip;
  return clip;
}

void Library::forgetParsed() {
  const std::lock_guard lock(mutex_);
  // Templates held elsewhere live on through their shared pointers; the next request for a name
  // reads its file again.
  parsed_.clear();
}

bool Library::load(const std::string& name) {
  const std::lock_guard lock(mutex_);
  std::string why;
  if (symbol(name, why)) return true;
  error_ = why;
  return false;
}

MovieClipPtr Library::instantiate(const std::string& name, std::string& why) {
  const auto clip = symbol(name, why);
  if (!clip) return nullptr;
  auto instance = std::make_shared<MovieClip>(clip->timeline);
  instance->setName(name);
  return instance;
}

MovieClipPtr Library::create(const std::string& name) {
  const std::lock_guard lock(mutex_);
  std::string why;
  auto instance = instantiate(name, why);
  if (!instance) error_ = why;
  return instance;
}

MovieClipPtr Library::require(const std::string& name) {
  std::string why;
  MovieClipPtr instance;
  {
    // The reason stays in a local string, so the exception can be built after the lock is released
    // and error_ is left as it was.
    const std::lock_guard lock(mutex_);
    instance = instantiate(name, why);
  }
  if (!instance) throw std::runtime_error("art " + name + ": " + why);
  return instance;
}

std::string Library::error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

}  // namespace vec
