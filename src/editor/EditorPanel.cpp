/*
 * Connects the editor's buttons and captions to the shared editor session. Button operations
 * change the session's model or start a save or a ride, and do not touch the captions themselves.
 * Each frame then exchanges the name with the input field, handles Escape, shows whether a check
 * is running and redraws all captions from the model. The display therefore follows a change
 * wherever it was made, including an undo. Widget handles are tested before use, so a panel may
 * lack some of them.
 */
#include "editor/EditorPanel.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "editor/EditorSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "race/RaceRequest.h"

namespace {
const char* kThemeNames[] = {"DESERT", "JUNGLE", "SNOW"};
const eng::Color kFinishable = eng::Color::bytes(105, 219, 124);
const eng::Color kStuck = eng::Color::bytes(255, 107, 107);
// One turn of the save ring, in seconds of real time.
constexpr double kRingTurn = 1.2;

// Changes only the letters a to z; other bytes, such as those of accented letters in UTF-8, pass
// through unchanged.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string metres(float v) {
    char buf[32];
    // Values within 0.005 of a whole number are shown without decimals: 12.004 gives "12 M" and
    // 12.25 gives "12.25 M".
    std::snprintf(buf, sizeof buf, std::fabs(v - std::round(v)) < 0.005f ? "%.0f M" : "%.2f M", double(v));
    return buf;
}
}  // namespace

void EditorPanel::describe(eng::TypeBuilder<EditorPanel>& t) {
    t.op("Add", &EditorPanel::Add);
    t.op("Minus", &EditorPanel::Minus);
    t.op("Plus", &EditorPanel::Plus);
    t.op("Delete", &EditorPanel::Delete);
    t.op("Undo", &EditorPanel::Undo);
    t.op("Redo", &EditorPanel::Redo);
    t.op("NextTheme", &EditorPanel::NextTheme);
    t.op("ToggleSnap", &EditorPanel::ToggleSnap);
    t.op("Ride", &EditorPanel::Ride);
    t.op("Save", &EditorPanel::Save);
    t.op("Back", &EditorPanel::Back);
}

void EditorPanel::inspect(eng::Inspector& in) {
    in("nameField", nameField);
    in("themeCaption", themeCaption);
    in("snapCaption", snapCaption);
    in("selectedCaption", selectedCaption);
    in("status", status);
    in("trackLength", trackLength);
    in("fieldNames", fieldNames);
    in("fieldValues", fieldValues);
    in("fieldRows", fieldRows);
    in("undoButton", undoButton);
    in("redoButton", redoButton);
    in("deleteButton", deleteButton);
    in("saveButton", saveButton);
    in("saveRing", saveRing);
    in("checking", checking);
}

void EditorPanel::Add(int kind) {
    const auto& kinds = segmentRules::kinds();
    // The number is a position in the list of segmentRules::kinds(), not the enum's value, so the
    // order of that list decides what each button adds.
    if (kind < 0 || size_t(kind) >= kinds.size()) return;
    auto& s = EditorSession::current();
    if (!s.model.add(kinds[size_t(kind)])) s.status = "NO ROOM: AT MOST 400 SEGMENTS AND 20000 M";
}

void EditorPanel::Minus(int row) {
    // A negative row must be stopped before the cast, which would turn -1 into a huge index. Rows
    // past the segment's last field are refused by nudge() itself.
    if (row >= 0) EditorSession::current().model.nudge(size_t(row), -1);
}
void EditorPanel::Plus(int row) {
    if (row >= 0) EditorSession::current().model.nudge(size_t(row), +1);
}
void EditorPanel::Delete() { EditorSession::current().model.removeSelected(); }
void EditorPanel::Undo() { EditorSession::current().model.undo(); }
void EditorPanel::Redo() { EditorSession::current().model.redo(); }

void EditorPanel::NextTheme() {
    auto& m = EditorSession::current().model;
    m.setTheme((m.level().theme + 1) % 3);
}

void EditorPanel::ToggleSnap() {
    auto& m = EditorSession::current().model;
    // The grid setting is no part of the level's state, so switching it makes no undo step.
    m.snap = !m.snap;
}

void EditorPanel::Ride() {
    auto& s = EditorSession::current();
    // The level as it stands, in a file of this run's own for the race scene's one loader.
    const auto file =
        std::filesystem::temp_directory_path() / ("dirt-rush-ride-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << levelFileText(s.model.level());
        // Flushing here brings a write error to light while it can still be reported; the
        // destructor would close the file silently. The inner scope closes the file before the
        // race scene is asked for.
        if (!out.flush()) {
            s.status = "CANNOT WRITE THE RIDE'S FILE";
            eng::log().error("editor: cannot write {}", file.string());
            return;
        }
    }
    RaceRequest r = RaceRequest::FromSetUp(1, 1, GameManager::playVs::onePlayer);
    r.levelFile = file.string();
    r.testRide = true;
    r.homeScene = EditorSession::kSceneName;
    // The request is put in place before the scene is loaded, as it carries the file's path and
    // the scene to return to.
    RaceRequest::pending() = r;
    eng::engine().loadScene("GameScene");
}

void EditorPanel::Save() {
    auto& s = EditorSession::current();
    // Takes the name straight from the field, so letters typed since the last frame are saved too.
    if (auto* f = nameField.get()) s.model.setName(f->text);
    std::string error;
    if (!s.save(error)) s.status = upper(error);
}

void EditorPanel::Back() { eng::engine().loadScene(EditorSession::kBackScene); }

void EditorPanel::onFrame() {
    auto& s = EditorSession::current();
    // What the player types is the level's name; an undo shows the name it brings back.
    if (auto* f = nameField.get()) {
        // Focus decides the direction: while the player types, the field writes to the model;
        // otherwise the model writes to the field. Without this split, each would overwrite the
        // other.
        if (eng::EventSystem::focused() == f) {
            if (f->text != s.model.level().name) s.model.setName(f->text);
        } else if (f->text != s.model.level().name) {
            f->setText(s.model.level().name);
        }
    }
    // Escape is BACK, as on the menu's pages (not while the name field has the keyboard).
    if (auto* in = eng::Input::current(); in && in->wentDown("Escape") && !eng::EventSystem::focused()) {
        Back();
        // Leaves at once, since a scene change has been asked for and this panel needs no further
        // update.
        return;
    }
    checking = s.check.running();
    if (auto* ring = saveRing.get()) {
        // The ring's parent is switched, so whatever else sits under it appears and disappears
        // along with the ring.
        if (auto* holder = ring->object().parent()) holder->setActive(checking);
        if (checking) {
            // The remainder within one turn, as a share of it: at 3.0 s, 3.0 mod 1.2 is 0.6, and
            // 0.6 / 1.2 fills half the ring.
            const double turn = std::fmod(eng::engine().time().realTime(), kRingTurn) / kRingTurn;
            ring->fillAmount = float(turn);
        }
    }
    refresh();
}

void EditorPanel::refresh() {
    auto& s = EditorSession::current();
    const auto& m = s.model;
    // The clamp keeps the index inside the three names whatever theme number the level holds.
    if (auto* t = themeCaption.get()) t->text = std::string("THEME: ") + kThemeNames[std::clamp(m.level().theme, 0, 2)];
    if (auto* t = snapCaption.get()) t->text = m.snap ? "GRID: ON" : "GRID: OFF";
    const TerrainSegment* seg = m.selectedSegment();
    if (auto* t = selectedCaption.get())
        t->text = seg ? upper(segmentRules::kindName(seg->kind)) + " (" + std::to_string(m.selected() + 1) + " OF " +
                            std::to_string(m.level().segments.size()) + ")"
                      : "CLICK A SEGMENT";
    for (size_t i = 0; i < kFieldRows; ++i) {
        const auto* fs = seg ? &segmentRules::fields(seg->kind) : nullptr;
        const bool shown = fs && i < fs->size();
        if (auto* row = fieldRows[i].get()) row->setActive(shown);
        // Rows beyond the kind's fields, or all of them without a selection, are hidden and
        // skipped here; past this line both `fs` and `seg` are known to be set.
        if (!shown) continue;
        if (auto* t = fieldNames[i].get()) t->text = upper((*fs)[i].name);
        if (auto* t = fieldValues[i].get()) t->text = metres((*fs)[i].of(*seg));
    }
    float length = 0;
    for (const auto& x : m.level().segments) length += x.length;
    if (auto* t = trackLength.get())
        t->text = std::to_string(m.level().segments.size()) + " SEGMENTS, " + metres(std::round(length));
    if (auto* b = undoButton.get()) b->interactable = m.canUndo();
    if (auto* b = redoButton.get()) b->interactable = m.canRedo();
    // The same condition as in removeSelected(), so the button is dead exactly when a deletion
    // would be refused.
    if (auto* b = deleteButton.get()) b->interactable = seg && m.level().segments.size() > 1;
    if (auto* t = status.get()) {
        t->text = s.status;
        // The verdict reads at a glance: green for a level that can be finished, red for one that cannot.
        const auto& v = s.verdict();
        // White means there is no verdict to show.
        t->color = !v ? eng::Color(1, 1, 1, 1) : v->finishable ? kFinishable : kStuck;
    }
}
