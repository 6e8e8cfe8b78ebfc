/*
 * Builds the level editor's scene: a camera with the track's drawn parts, and a side panel of
 * controls. The scene function opens the shared session, drops the request of a finished test
 * ride, then creates the editor component, the track view and the panel. The builders store what
 * they make in the fields of LevelEditor and EditorPanel, and buttons reach those two through
 * click bindings that name a method as a string. The palette comes from the segment rules, so its
 * order is that of kinds().
 */
#include "scenes/editor/EditorScene.h"

#include <string>

#include "editor/EditorPanel.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/CircleRenderer.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"
#include "race/RaceRequest.h"
#include "race/SegmentRules.h"

namespace scenes {

namespace {
const eng::Color kPanel = eng::Color(0.08f, 0.09f, 0.11f, 1.0f);
const eng::Color kButton = eng::Color::bytes(58, 134, 255);
const eng::Color kQuiet = eng::Color::bytes(73, 80, 87);
const eng::Color kGo = eng::Color::bytes(43, 147, 72);
const eng::Color kStop = eng::Color::bytes(201, 42, 42);
constexpr float kPanelWidth = 320;

// A panel button that calls `op` on the panel by name. A negative `arg` means a call without an
// argument, so index 0 still goes through as a real one. Renaming a bound method means changing
// the string here as well.
eng::Button* button(eng::SceneObject& parent, const std::string& name, const std::string& text, glm::vec2 pos,
                    glm::vec2 size, eng::Color c, EditorPanel& panel, const char* op, int arg = -1) {
    eng::Button* b = art::panelButton(parent, name, text, pos, size, c);
    b->addOnClick(arg < 0 ? eng::ClickBinding::call(panel, op) : eng::ClickBinding::call(panel, op, arg));
    return b;
}

// A one-line text, 12 units short of the panel on either side and 1.4 times its font size high. It
// starts empty for the caller or the panel to fill, and takes no raycasts, so it does not catch
// clicks.
eng::Text* caption(eng::SceneObject& parent, const std::string& name, glm::vec2 pos, float size,
                   eng::TextAlign align = eng::TextAlign::MiddleCenter) {
    eng::SceneObject* o = art::element(parent, name, pos, {kPanelWidth - 24, size * 1.4f});
    eng::Text* t = art::label(*o, "", size, eng::Color(1, 1, 1, 1), align);
    t->raycastTarget = false;
    return t;
}

// Hangs all the drawn parts under one Track object and gives the editor a pointer to each. Fog is
// turned off on every renderer made here.
void buildTrackView(eng::World& w, LevelEditor& editor) {
    auto* camObj = w.create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->add<eng::Camera>();
    cam->orthographic = true;
    cam->nearClip = 0.1f;
    cam->farClip = 100;
    editor.camera = cam;
    auto* track = w.create("Track");
    auto poly = [&](const char* name) {
        auto* p = w.create(name, track)->add<eng::PolygonRenderer>();
        p->fogged = false;
        return p;
    };
    auto* sky = w.create("Sky", track)->add<eng::SkyGradient>();
    sky->fogged = false;
    editor.sky = sky;
    editor.ground = poly("Ground");
    editor.highlight = poly("Selection");
    editor.highlight->color = eng::Color(1.0f, 0.85f, 0.1f, 0.8f);
    editor.ticks = poly("SegmentTicks");
    editor.ticks->color = eng::Color(1, 1, 1, 0.85f);
    editor.stuckMarker = poly("StuckMarker");
    editor.stuckMarker->color = kStop;
    // A disc of radius 1 with a white rim from 1 to 1.25. The rim is a child of the disc's object,
    // so moving or scaling the returned object carries both.
    auto handle = [&](const char* name, eng::Color c) {
        auto* o = w.create(name, track);
        auto* disc = o->add<eng::CircleRenderer>();
        disc->radius = 1;
        disc->color = c;
        disc->fogged = false;
        auto* rim = w.create("Rim", o)->add<eng::CircleRenderer>();
        rim->radius = 1.25f;
        rim->innerRadius = 1;
        rim->color = eng::Color(1, 1, 1, 1);
        rim->fogged = false;
        return o;
    };
    editor.lengthHandle = handle("LengthHandle", eng::Color::bytes(32, 201, 151));
    editor.heightHandle = handle("HeightHandle", eng::Color::bytes(253, 126, 20));
}

// Lays the panel out by hand in a column 720 high: positions count from its middle, from the title
// at 334 down to the last buttons at -342. Moving one block means checking its neighbours, as
// nothing here flows.
void buildPanel(eng::World& w, EditorPanel& p, LevelEditor& editor) {
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    p.object().setParent(canvas);
    eng::SceneObject* side = art::element(*canvas, "Panel", {0, 0}, {kPanelWidth, 720}, {1, 0.5f}, {1, 0.5f});
    art::image(*side, nullptr, kPanel);
    // Half the panel less a 12 margin: 148. The paired buttons are 144 wide with centres at 78
    // either side of the middle, which leaves 12 between them.
    const float half = kPanelWidth / 2 - 12;
    caption(*side, "Title", {0, 334}, 26)->text = "LEVEL EDITOR";
    // The name: also the file it is kept in.
    eng::SceneObject* fo = art::element(*side, "NameField", {0, 292}, {kPanelWidth - 24, 44});
    art::panel(*fo, eng::Color::bytes(233, 236, 239));
    eng::SceneObject* to = art::element(*fo, "Text", {0, 0}, {kPanelWidth - 44, 44});
    eng::Text* typed = art::label(*to, "", 22, eng::Color::bytes(33, 37, 41), eng::TextAlign::MiddleLeft);
    typed->shadowColor = eng::Color::clear();
    eng::SceneObject* co = art::element(*to, "Caret", {0, 0}, {2, 28});
    eng::Image* caret = art::image(*co, nullptr, eng::Color::bytes(33, 37, 41));
    caret->raycastTarget = false;
    auto* field = fo->add<eng::InputField>();
    field->characterLimit = 32;
    field->textComponent = typed;
    field->caret = caret;
    p.nameField = field;
    // panelButton hands its label back through this pointer; the caption starts empty and the
    // panel keeps the label to write into.
    eng::Text* themeText = nullptr;
    art::panelButton(*side, "Theme", "", {-half / 2 - 4, 244}, {half - 4, 40}, kQuiet, &themeText)
        ->addOnClick(eng::ClickBinding::call(p, "NextTheme"));
    p.themeCaption = themeText;
    eng::Text* snapText = nullptr;
    art::panelButton(*side, "Snap", "", {half / 2 + 4, 244}, {half - 4, 40}, kQuiet, &snapText)
        ->addOnClick(eng::ClickBinding::call(p, "ToggleSnap"));
    p.snapCaption = snapText;
    // The palette: two columns of the segment kinds.
    caption(*side, "PaletteCaption", {0, 208}, 16)->text = "ADD AFTER THE SELECTED ONE";
    const auto& kinds = segmentRules::kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        std::string name = segmentRules::kindName(kinds[i]);
        std::string text = name;
        // Plain letter arithmetic, which holds only for names made wholly of a to z: "flat"
        // becomes "FLAT" on the button and "AddFlat" as the object's name. A digit or a hyphen
        // would turn into some other character.
        for (char& c : text) c = char(c - 'a' + 'A');
        name[0] = char(name[0] - 'a' + 'A');
        // Fills row by row: kind 3 lands in row 1, right column, at x 76 and y 132. Rows are 44
        // apart for buttons 38 high.
        const size_t row = i / 2, column = i % 2;
        const glm::vec2 at{(column ? 1 : -1) * (half / 2 + 2), 176 - 44 * float(row)};
        // The argument is the kind's index in kinds(), not its name.
        button(*side, "Add" + name, text, at, {half - 4, 38}, kButton, p, "Add", int(i));
    }
    // The selected segment and its fields.
    p.selectedCaption = caption(*side, "Selected", {0, -18}, 20);
    // The rows are made once and kept by the panel with their name and value texts, so they can be
    // relabelled for another kind. Row 1 sits at y -98. Row 2 would end at -159 and the DELETE row
    // begins at -169, so there is no room for a fourth.
    for (size_t r = 0; r < EditorPanel::kFieldRows; ++r) {
        const std::string n = std::to_string(r);
        eng::SceneObject* row = art::element(*side, "Field" + n, {0, -56 - 42 * float(r)}, {kPanelWidth - 24, 38});
        p.fieldRows[r] = row;
        eng::SceneObject* no = art::element(*row, "Name", {-70, 0}, {140, 38});
        p.fieldNames[r] = art::label(*no, "", 17, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleLeft);
        eng::SceneObject* vo = art::element(*row, "Value", {38, 0}, {90, 38});
        p.fieldValues[r] = art::label(*vo, "", 18, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
        // Both buttons pass the row's index, which tells the panel which field to step.
        button(*row, "Minus", "-", {100, 0}, {38, 34}, kQuiet, p, "Minus", int(r));
        button(*row, "Plus", "+", {142 - 4, 0}, {38, 34}, kQuiet, p, "Plus", int(r));
    }
    // Three buttons share the width of 296: each is 6 narrower than its third, which makes the
    // gaps.
    const float third = (kPanelWidth - 24) / 3;
    p.deleteButton = button(*side, "Delete", "DELETE", {-third, -188}, {third - 6, 38}, kStop, p, "Delete");
    p.undoButton = button(*side, "Undo", "UNDO", {0, -188}, {third - 6, 38}, kQuiet, p, "Undo");
    p.redoButton = button(*side, "Redo", "REDO", {third, -188}, {third - 6, 38}, kQuiet, p, "Redo");
    p.trackLength = caption(*side, "TrackLength", {0, -224}, 16);
    button(*side, "Ride", "RIDE", {-half / 2 - 4, -266}, {half - 4, 52}, kGo, p, "Ride");
    p.saveButton = button(*side, "Save", "SAVE", {half / 2 + 4, -266}, {half - 4, 52}, kButton, p, "Save");
    // The ring that turns on SAVE while the check rides.
    eng::SceneObject* ro = art::element(*p.saveButton->owner(), "CheckRing", {-48, 0}, {44, 44});
    // A faint full circle behind the bright arc. Neither takes raycasts, so a click on the ring
    // still reaches SAVE beneath it.
    art::image(*art::element(*ro, "Track", {0, 0}, {44, 44}), art::ringSprite(), eng::Color(1, 1, 1, 0.3f))
        ->raycastTarget = false;
    eng::SceneObject* fill = art::element(*ro, "Fill", {0, 0}, {44, 44});
    eng::Image* ring = art::image(*fill, art::ringSprite(), eng::Color(1, 1, 1, 1));
    // Radial fill makes the image's fillAmount draw an arc, so progress shows as part of a circle.
    ring->fillMethod = eng::FillMethod::Radial;
    ring->raycastTarget = false;
    p.saveRing = ring;
    // Hidden from the start, since no check is riding when the scene opens.
    ro->setActive(false);
    p.status = caption(*side, "Status", {0, -308}, 16);
    // The whole track in view again, and the way back.
    art::panelButton(*side, "FitView", "WHOLE TRACK", {-half / 2 - 4, -342}, {half - 4, 30}, kQuiet)
        ->addOnClick(eng::ClickBinding::call(editor, "FrameTrack"));
    button(*side, "BackButton", "BACK", {half / 2 + 4, -342}, {half - 4, 30}, kQuiet, p, "Back");
}
}  // namespace

void buildEditorScene() {
    auto& w = eng::engine().world();
    auto& session = EditorSession::current();
    std::string error;
    // A session that fails to open is only logged; the scene is still built, so the editor comes
    // up either way.
    if (!session.open(error)) eng::log().warn("editor: {}", error);
    // Back from a test ride: that race is over, and no later race start should take it again.
    if (auto& asked = RaceRequest::pending(); asked && asked->testRide) asked.reset();
    auto* root = w.create("LevelEditor");
    // The component has to exist before the two builders run: the track view fills its fields and
    // the WHOLE TRACK button binds to it.
    auto* editor = root->add<LevelEditor>();
    buildTrackView(w, *editor);
    // Created at the top level; buildPanel moves it under the canvas it makes.
    auto* panelObj = w.create("EditorPanel");
    buildPanel(w, *panelObj->add<EditorPanel>(), *editor);
}

}  // namespace scenes
