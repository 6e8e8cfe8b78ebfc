#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/TitleArt.h"
#include "game/art/UiParts.h"
#include "scenes/start/StartParts.h"
#include "ui/XMLMenu.h"

namespace scenes::start {

namespace {
eng::SceneObject* fullScreenPicture(eng::SceneObject& canvas, const char* name, eng::SpriteRef sprite) {
    auto* o = art::element(canvas, name, {0, 0}, {0, 0});
    o->get<eng::UIRect>()->fillParent = true;
    art::image(*o, std::move(sprite), eng::Color(1, 1, 1, 1));
    return o;
}
}  // namespace

void buildSplash(StartBuild& b) {
    // Behind the popups once the title has gone: the same kind of race moment, without the words.
    static eng::SpriteRef backdrop =
        art::paintRaceScene(640, 360, {art::ThemeKind::Desert, art::hex(0xE63946), "", ""});
    fullScreenPicture(b.canvas, "Backdrop", backdrop);
    auto* splash = fullScreenPicture(b.canvas, "SplashImage", art::titleArtSprite());
    eng::engine().world().create("XMLMenu")->add<XMLMenu>()->splashimage = splash;
}

}  // namespace scenes::start
