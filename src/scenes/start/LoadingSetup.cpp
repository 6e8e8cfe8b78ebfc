/*
 * Builds the loading image on the start scene's canvas and hands it to the ad manager.
 */
#include "ads/AdManager.h"
#include "scenes/LoadingScreen.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

void buildLoading(StartBuild& b) { b.ads.loadingimage = buildLoadingScreen(b.canvas, "LoadingImage", 0.9f); }

}  // namespace scenes::start
