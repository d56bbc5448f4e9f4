#pragma once

namespace core {

// Makes every large buffer (pictures, atlas pages, piece bitmaps) a mapping
// of its own, given back to the system when freed. By default the C library
// raises that bar after the first such buffer is freed, so later pictures
// come from the heap and a level's peak stays resident for good. Called
// once, first thing in the program.
void returnLargeBuffersToTheSystem();

// Gives the system back the pages of freed heap memory that the C library
// keeps for reuse: a load leaves many small blocks freed between live ones,
// which stay resident and add to the next load's peak. Costs about a
// millisecond; meant for the ends of loads, not for every frame.
void releaseFreedHeap();

}  // namespace core
