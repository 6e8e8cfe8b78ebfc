#pragma once
// What the game's pages may offer of the ads: the moments no interstitial may interrupt, told to the
// house-ad service's cap (the lobby while it connects, up to the race's load, and the race's
// countdown), and whether rewarded videos exist at all in this run (not with `--ads none`).
#include <string>

namespace ads {

/// What the game is busy with now, or "" when an interstitial may show.
std::string busyMoment();

/// Whether the advertising service can ever show a rewarded video: pages hide their video buttons
/// when it cannot. A service that has none loaded just now still offers them.
bool videosOffered();

}  // namespace ads
