/*
 * Takes the painted overlay and adds the component that animates it, handing over the text and
 * spinner it drives.
 */
#include "scenes/LoadingScreen.h"

#include "game/art/ResultPages.h"
#include "ui/LoadingDotsAnim.h"

namespace scenes {

eng::SceneObject* buildLoadingScreen(eng::SceneObject& canvas, const std::string& name, float alpha) {
    const art::LoadingOverlayParts parts = art::buildLoadingOverlay(canvas, name, alpha);
    auto* dots = parts.overlay->add<LoadingDotsAnim>();
    dots->LoadingText = parts.text;
    dots->rotator = parts.spinner;
    return parts.overlay;
}

}  // namespace scenes
