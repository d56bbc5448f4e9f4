#pragma once

#include <string>

namespace plat {

// What an app is called on this machine. Its saved progress, its caches and
// an installed package are found by these names, so they stay the same from
// one release to the next.
struct AppNames {
  std::string title;           // the window's title; the vendor of the per-user directory
  std::string name;            // the data directory, <name>.db, an installed share/<name>/assets
  std::string assetsVariable;  // the environment variable that points at the assets
};

}  // namespace plat
