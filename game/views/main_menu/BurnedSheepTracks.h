#pragma once

#include <vector>

#include "game/views/FrameRecord.h"

// The seven tracks that move the main-menu sheep, 320 records each, read at
// one shared index. Positions are in main-menu units; only the smoke fades.
namespace game::burned_sheep_tracks {

constexpr int RECORDS = 320;

std::vector<FrameRecord> eye2Track();
std::vector<FrameRecord> eye1Track();
std::vector<FrameRecord> hand1Track();
std::vector<FrameRecord> hand2Track();
std::vector<FrameRecord> mouthTrack();
std::vector<FrameRecord> headTrack();
std::vector<FrameRecord> smokeTrack();

}  // namespace game::burned_sheep_tracks
