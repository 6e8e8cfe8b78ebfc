/*
 * Builds the settings page and gives its SettingsPage component handles to the pictures, texts and
 * sliders that show the settings. Presses travel by two routes: the sound switch and the buttons
 * that lead to other pages send names to the dispatcher, while the ghost switch and the sliders
 * call methods of the component directly. The looks set here, such as the sound-on picture and the
 * word "ON", are starting values chosen without reading any stored setting.
 */
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/MenuArt.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "menu/ButtonNames.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/SettingsPage.h"
#include "scenes/menu/MenuPages.h"
#include "ui/ButtonAnimation.h"
#include "ui/MoveFromScript.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;

// The page's own button names: bound and registered here only.
constexpr const char* kSound = "Sound";
// One constant serves both the page's registration and its BACK button, so the name sent and the
// name listened for cannot drift apart.
constexpr const char* kSettingsClose = "SettingsClose";

// "Sound": the switch's operation, while the page has started in this scene.
void pressSound() {
    // This is a plain function with no page to hand, so it reaches the component through the
    // shared `_instance`. The check must come first: a press before the component has started is
    // logged and otherwise ignored.
    if (SettingsPage::_instance.exists())
        SettingsPage::_instance->CheckSound();
    else
        eng::log().info("button \"Sound\": the settings page has not started in this scene");
}
}  // namespace

// The settings page: a panel that slides in with the sound switch, terms and privacy, the balance and
// a way to the store; back returns to the main menu.
void buildSettingsPage(MenuBuild& b) {
    auto* page = pageObject(b, "SettingsPage");
    auto* settings = page->add<SettingsPage>();
    b.pages.add({.name = "Settings",
                 .object = page,
                 .announcedAs = PageHandler::pageTypeEnum::settings,
                 // Back to the main menu as it was left: neither the music nor the backdrops change.
                 .close =
                     [](PageHandler& h) {
                         // Uses show for the main menu because opening it would run its `opened`
                         // step, which sets the menu backdrop and the first music clip again. The
                         // store is hidden as well, since this page has a button leading to it.
                         h.show("Settings", false);
                         h.show(MenuPageNames::store, false);
                         h.show(MenuPageNames::menu);
                     },
                 .openButtons = {ButtonNames::settingsOpen},
                 .closeButtons = {kSettingsClose},
                 .buttons = {{kSound, pressSound}}});
    settings->coinsText = art::coinCounter(*page, {-150, -56}, {1.0f, 1.0f});
    auto* store = art::element(*page, "StoreButton", {-330, -56}, {80, 80}, {1.0f, 1.0f});
    art::image(*store, art::roundButtonSprite(art::Glyph::Star, art::hex(0xF4B400)), Color(1, 1, 1, 1));
    namedButton(b, store->add<eng::Button>(), ButtonNames::store);

    auto* card = art::element(*page, "Panel", {0, -10}, {620, 540});
    art::panel(*card, art::cardColor());
    card->add<MoveFromScript>()->moveTo = 0;
    auto* title = art::element(*card, "Title", {0, 225}, {560, 70});
    art::label(*title, "SETTINGS", 54, Color(1, 1, 1, 1), TextAlign::MiddleCenter);

    // The sound switch: a round button whose picture shows the state.
    auto* row = art::element(*card, "SoundRow", {0, 160}, {520, 84});
    auto* word = art::element(*row, "Label", {-110, 0}, {260, 60});
    art::label(*word, "SOUND", 40, Color(1, 1, 1, 1), TextAlign::MiddleLeft)->raycastTarget = false;
    auto* sw = art::element(*row, "SoundButton", {150, 0}, {80, 80});
    art::panel(*sw, art::hex(0x3A86FF));
    auto* icon = art::element(*sw, "Icon", {0, 0}, {66, 66});
    settings->soundOn = art::soundSprite(true);
    settings->soundOff = art::soundSprite(false);
    auto* pic = art::image(*icon, settings->soundOn, Color(1, 1, 1, 1));
    // The picture lies over the button's panel, so it must let presses through to it.
    pic->raycastTarget = false;
    // Despite its name, `soundBtn` holds the picture that shows the state; the button itself is on
    // `sw`.
    settings->soundBtn = pic;
    namedButton(b, sw->add<eng::Button>(), kSound);
    sw->add<ButtonAnimation>();

    // The ghost switch: whether the ghost of the best run rides in races; the button says its state.
    auto* ghostRow = art::element(*card, "GhostRow", {0, 88}, {520, 60});
    art::label(*art::element(*ghostRow, "Label", {-110, 0}, {260, 60}), "GHOST", 40, Color(1, 1, 1, 1),
               TextAlign::MiddleLeft)
        ->raycastTarget = false;
    // panelButton fills this in through its last argument, so it can be read only after that call.
    eng::Text* ghostState = nullptr;
    settings->ghostOnColor = art::hex(0x3A86FF);
    settings->ghostOffColor = art::hex(0x6C757D);
    auto* ghostSwitch =
        art::panelButton(*ghostRow, "GhostButton", "ON", {150, 0}, {150, 58}, settings->ghostOnColor, &ghostState);
    ghostSwitch->addOnClick(eng::ClickBinding::call(*settings, "ToggleGhost"));
    ghostSwitch->object().add<ButtonAnimation>();
    settings->ghostText = ghostState;
    // The button's own background image, kept with the two colours above so that the component can
    // tint it by state.
    settings->ghostPanel = ghostSwitch->object().get<eng::Image>();

    // The volumes and the frame-rate cap: a slider each, its value beside it.
    struct SliderRow {
        const char* name;
        const char* label;
        float y;
        // The addresses of the component's own handles. The loop writes each new slider and value
        // text through them, which lets one body serve all the rows.
        eng::Handle<eng::Slider>* slider;
        eng::Handle<eng::Text>* text;
        // The method called when the slider changes, given as text: the compiler will not notice
        // if the component's method is renamed.
        const char* op;
        float max, step;
    };
    // The frame-rate slider holds a position in the list of choices, not a rate, so its top value
    // is the last index: five choices would give 4. Lengthening the list extends the slider with
    // no change here.
    constexpr float kFpsPositions = float(std::size(GameSettings::kFpsChoices) - 1);
    // Rows are 50 units apart and 48 high, which leaves 2 units between neighbours.
    for (const SliderRow& v :
         {SliderRow{"MusicRow", "MUSIC", 30, &settings->musicSlider, &settings->musicText, "SetMusicVolume",
                    float(GameSettings::kMaxVolume), float(SettingsPage::kVolumeStep)},
          SliderRow{"EffectsRow", "EFFECTS", -20, &settings->effectsSlider, &settings->effectsText, "SetEffectsVolume",
                    float(GameSettings::kMaxVolume), float(SettingsPage::kVolumeStep)},
          SliderRow{"EngineRow", "ENGINE", -70, &settings->engineSlider, &settings->engineText, "SetEngineVolume",
                    float(GameSettings::kMaxVolume), float(SettingsPage::kVolumeStep)},
          SliderRow{"FpsRow", "FRAME RATE", -120, &settings->fpsSlider, &settings->fpsText, "SetFpsChoice",
                    kFpsPositions, 1}}) {
        auto* r = art::element(*card, v.name, {0, v.y}, {520, 48});
        art::label(*art::element(*r, "Label", {-110, 0}, {260, 48}), v.label, 28, Color(1, 1, 1, 1),
                   TextAlign::MiddleLeft)
            ->raycastTarget = false;
        eng::Slider* slider = art::slider(*r, "Slider", {85, 0}, {150, 44}, art::hex(0x3A86FF));
        slider->maxValue = v.max;
        slider->wholeNumbers = true;
        slider->step = v.step;
        slider->onChanged = eng::ClickBinding::call(*settings, v.op);
        *v.slider = slider;
        // Starts empty: the slider's value is not written here, so the text stays blank until the
        // component fills it through its handle.
        auto* value = art::label(*art::element(*r, "Value", {245, 0}, {110, 48}), "", 24, Color(1, 1, 1, 1),
                                 TextAlign::MiddleCenter);
        value->raycastTarget = false;
        *v.text = value;
    }

    // The panel reaches down to -270 and the lower of these two buttons ends at -257, so another
    // row would need a taller panel or tighter spacing.
    auto* terms =
        art::panelButton(*card, "TermsButton", "TERMS & CONDITIONS", {0, -180}, {460, 46}, art::hex(0x495057));
    // Must equal the name the reading page registers, which is its table name plus "Open": "Terms"
    // gives "TermsOpen". The privacy button follows the same rule.
    namedButton(b, terms, "TermsOpen");
    auto* privacy =
        art::panelButton(*card, "PrivacyButton", "PRIVACY POLICY", {0, -234}, {460, 46}, art::hex(0x495057));
    namedButton(b, privacy, "PrivacyOpen");

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, kSettingsClose);
    // The keys: a page of their own (the panel is full).
    auto* keys = art::panelButton(*page, "ControlsButton", "CONTROLS", {-150, 70}, {240, 76}, art::hex(0x3A86FF));
    // With the anchor in the lower right corner, the negative x counts inwards from the right
    // edge.
    keys->object().get<eng::UIRect>()->anchor = {1.0f, 0.0f};
    namedButton(b, keys, "ControlsOpen");
}

}  // namespace scenes::menu
