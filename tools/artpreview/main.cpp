// Renders the packaged art through the game's own vector loader, laid out as
// the game shows it, for looking at:
//   artpreview [output directory] [assets directory]
// The output (default /tmp/mossbank-preview) is never part of the package.
#include <cstdio>
#include <string>

#include "ClassicScreens.h"
#include "MainMenuSet.h"
#include "PlayViewSet.h"

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "/tmp/mossbank-preview";
  const std::string assets = argc > 2 ? argv[2] : MOSSBANK_SOURCE_ASSETS;
  if (argc > 3) {
    std::fprintf(stderr, "usage: artpreview [output directory] [assets directory]\n");
    return 2;
  }
  vec::Library library(assets + "/art", assets + "/fonts");
  artpreview::Output out(output);
  artpreview::renderClassicScreens(library, out);
  artpreview::renderMainMenuSet(library, out);
  artpreview::renderPlayViewSet(library, out);
  return out.ok() ? 0 : 1;
}
