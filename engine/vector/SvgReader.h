#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "vector/ArtTemplates.h"

namespace vec {

// Another symbol of the library, for <use href="Other.svg">; null with the
// reason in error when it cannot be had.
using SymbolLookup = std::function<std::shared_ptr<const ClipTemplate>(const std::string& symbol, std::string& error)>;

// Reads one symbol file of the art subset (assets/art/README.md) into the
// clip template of the symbol. Null with "file:line: reason" in error when
// the file cannot be read.
std::shared_ptr<const ClipTemplate> readSvgSymbol(const std::filesystem::path& file, const SymbolLookup& symbols,
                                                  std::string& error);

}  // namespace vec
