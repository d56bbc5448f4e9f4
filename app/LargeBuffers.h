#pragma once

namespace app {

// Makes every large buffer (pictures, atlas pages, piece bitmaps) a mapping
// of its own, given back to the system when freed. By default the C library
// raises that bar after the first such buffer is freed, so later pictures
// come from the heap and a level's peak stays resident for good.
void returnLargeBuffersToTheSystem();

}  // namespace app
