/*
 * Draws the track being edited and turns pointer, wheel and keys into changes of the shared
 * EditorSession. Each frame picks up a finished check, handles input, rebuilds the meshes if the
 * model's revision or the zoom has changed, and copies the session's view to the camera. Hit tests
 * and drags work on profile_, the track's outline as last built, so an edit reaches them after the
 * next rebuild. A press first picks what it could drag, and becomes a drag once the pointer has
 * moved far enough.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "editor/EditorSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIInput.h"
#include "game/art/Themes.h"

namespace {
using Kind = TerrainSegment::Kind;
using Slot = SegmentField::Slot;
// The track lies at z = 0 and the camera looks at it from here; marks take small negative z values
// to stand nearer the camera: ticks -0.1, highlight -0.2, handles -0.3, stuck marker -0.4.
constexpr float kCameraZ = -10.0f;

// The index of the selected segment's field kept in `slot`, if its kind has one.
std::optional<size_t> fieldIn(const TerrainSegment& s, Slot slot) {
    const auto& fs = segmentRules::fields(s.kind);
    // The result is a position in the kind's own field list, which is the index setField() takes.
    for (size_t i = 0; i < fs.size(); ++i)
        if (fs[i].slot == slot) return i;
    return std::nullopt;
}

// Up or down: the height field of gaps, drops and cliffs is a depth.
float heightSign(Kind k) { return k == Kind::gap || k == Kind::drop || k == Kind::cliff ? -1.0f : 1.0f; }

// A quad (two triangles) from four corners, appended to a triangle list.
void quad(eng::PolygonRenderer& p, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float z) {
    // Indices count from the points already in the list, so several quads can share one renderer.
    const int base = int(p.points.size());
    for (glm::vec2 v : {a, b, c, d}) p.points.emplace_back(v.x, v.y, z);
    for (int i : {0, 1, 2, 0, 2, 3}) p.indices.push_back(base + i);
}
}  // namespace

void LevelEditor::describe(eng::TypeBuilder<LevelEditor>& t) {
    t.op("FrameTrack", &LevelEditor::FrameTrack);
    t.statics([](eng::Inspector& in) { in("_instance", _instance); });
}

void LevelEditor::inspect(eng::Inspector& in) {
    in("camera", camera);
    in("ground", ground);
    in("highlight", highlight);
    in("ticks", ticks);
    in("stuckMarker", stuckMarker);
    in("sky", sky);
    in("lengthHandle", lengthHandle);
    in("heightHandle", heightHandle);
    in("drag", drag);
}

void LevelEditor::onCreate() { _instance = this; }

void LevelEditor::onDestroy() {
    // A drag cut short by a scene load still ends as one undo step.
    EditorSession::current().model.endDrag();
}

void LevelEditor::onFirstFrame() {
    rebuild();
    // Back from a test ride viewSet is still true, and the earlier view is kept instead of framing
    // again.
    if (!EditorSession::current().viewSet) FrameTrack();
    applyView();
}

void LevelEditor::FrameTrack() {
    auto& s = EditorSession::current();
    profile_ = buildProfile(s.model.level());
    builtRevision_ = s.model.revision();
    // Both start at 0, so height 0 is always in the frame. Only points from 5 m before x = 0 to 5
    // m past the finish count.
    float lo = 0, hi = 0;
    for (const auto& p : profile_.points)
        if (p.x >= -5 && p.x <= profile_.finishX + 5) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    // 10 m of margin at each end. With the finish at 100 and a 2:1 screen, width is 120 and the
    // half height it asks for is 120 / (2 * 0.72) / 2, about 41.7, unless the height of the track
    // or the limits decide otherwise.
    const float width = profile_.finishX + 20;
    const float aspect = float(std::max(1, eng::Screen::width())) / float(std::max(1, eng::Screen::height()));
    // The side panel covers the right quarter: the track fits in what is left.
    const float half = std::max({(hi - lo) / 2 + 4, width / (aspect * 0.72f) / 2, kMinHalfHeight});
    s.viewHalfHeight = std::clamp(half, kMinHalfHeight, kMaxHalfHeight);
    // The left edge just behind the start line.
    s.viewCentre = {-10 + s.viewHalfHeight * aspect, (hi + lo) / 2};
    s.viewSet = true;
    applyView();
}

// The session owns the view and the camera only receives it. Call this after a change of view and
// before toWorld() or toScreen(), which read the camera.
void LevelEditor::applyView() {
    auto& s = EditorSession::current();
    if (auto* cam = camera.get()) {
        cam->orthographicSize = s.viewHalfHeight;
        cam->object().setPosition({s.viewCentre.x, s.viewCentre.y, kCameraZ});
    }
}

glm::vec2 LevelEditor::toScreen(glm::vec2 world) const {
    auto* cam = camera.get();
    if (!cam) return world;
    const glm::vec3 p = cam->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

glm::vec2 LevelEditor::toWorld(glm::vec2 screen) const {
    auto* cam = camera.get();
    if (!cam) return screen;
    // The third value is the distance from the camera to the track's plane: 10 from z = -10 to z =
    // 0.
    const glm::vec3 w = cam->screenToWorldPoint({screen.x, screen.y, -kCameraZ});
    return {w.x, w.y};
}

// Segment i covers segmentX[i] up to but not including segmentX[i + 1], the last entry being the
// end of the last segment. With {0, 10, 25}, x = 10 gives 1 and x = 25 gives -1, as does anything
// before 0.
int LevelEditor::segmentAt(float x) const {
    const auto& xs = profile_.segmentX;
    if (xs.size() < 2 || x < xs.front() || x >= xs.back()) return -1;
    const auto it = std::upper_bound(xs.begin(), xs.end(), x);
    return int(it - xs.begin()) - 1;
}

std::optional<glm::vec2> LevelEditor::lengthHandleAt() const {
    const auto& model = EditorSession::current().model;
    const TerrainSegment* s = model.selectedSegment();
    // The bounds check matters because the selection is the model's current one while profile_ may
    // be from before the latest edit.
    if (!s || !fieldIn(*s, Slot::length) || size_t(model.selected()) >= profile_.segmentX.size()) return std::nullopt;
    const float x = profile_.segmentX[size_t(model.selected())] + s->length;
    // Sampled just short of the end, so that a step at the border gives this segment's height and
    // not the next one's.
    return glm::vec2(x, profile_.heightAt(x - 0.01f));
}

std::optional<glm::vec2> LevelEditor::heightHandleAt() const {
    const auto& model = EditorSession::current().model;
    const TerrainSegment* s = model.selectedSegment();
    if (!s || !fieldIn(*s, Slot::height) || size_t(model.selected()) >= profile_.segmentX.size()) return std::nullopt;
    const float x0 = profile_.segmentX[size_t(model.selected())];
    const float base = profile_.heightAt(x0);
    // Over the middle of rolling ground and trenches; at the far end of climbs, ramps and descents.
    const bool middle = s->kind == Kind::hills || s->kind == Kind::bumps || s->kind == Kind::gap;
    const float x = middle ? x0 + s->length / 2 : x0 + s->length;
    // The height counts from the ground at the segment's start. A gap of height 3 starting at 2
    // puts the handle at -1; dragTo() does the reverse, (-1 - 2) * -1 = 3.
    return glm::vec2(x, base + heightSign(s->kind) * s->height);
}

void LevelEditor::onFrame() {
    auto& s = EditorSession::current();
    s.poll();
    zoom();
    pointer();
    keys();
    // Comes after the input, so an edit shows in the same frame. The zoom counts too, since the
    // marks are sized from the half height.
    if (s.model.revision() != builtRevision_ || s.viewHalfHeight != builtHalfHeight_) rebuild();
    applyView();
}

void LevelEditor::zoom() {
    auto* in = eng::Input::current();
    if (!in || in->wheelDelta() == 0) return;
    const glm::vec2 at = in->wheelPosition();
    if (eng::UIInput::hitTest(at)) return;  // the panel does not zoom the track
    auto& s = EditorSession::current();
    // Measured before the zoom, to be compared with the same screen point after it. At a zoom
    // limit the two are equal and the centre stays put.
    const glm::vec2 before = toWorld(at);
    s.viewHalfHeight =
        std::clamp(s.viewHalfHeight * std::pow(kZoomStep, -float(in->wheelDelta())), kMinHalfHeight, kMaxHalfHeight);
    // toWorld() reads the camera, so the new size must reach it before the centre is corrected.
    applyView();
    // The point under the pointer stays under it.
    s.viewCentre += before - toWorld(at);
    s.viewSet = true;
    applyView();
}

void LevelEditor::pointer() {
    auto* in = eng::Input::current();
    if (!in) return;
    const eng::Touch* t = nullptr;
    // With no pointer held, the first touch that begins is taken; after that only the touch with
    // its id counts until it ends, and other fingers are ignored.
    for (const auto& touch : in->touches())
        if ((pointerId_ < 0 && touch.phase == eng::TouchPhase::Began) || touch.id == pointerId_) {
            t = &touch;
            break;
        }
    if (!t) return;
    auto& model = EditorSession::current().model;
    if (t->phase == eng::TouchPhase::Began) {
        pointerId_ = t->id;
        // Decided once at the press: a pointer that went down on the panel never edits the track,
        // even if it slides off.
        pointerOnPanel_ = eng::UIInput::hitTest(t->position) != nullptr;
        pressAt_ = lastAt_ = t->position;
        drag = Drag::none;
        // pressed_ is what this press would drag, while drag stays none until the pointer has
        // moved past kDragStart. Pan is the default when nothing else is hit.
        pressed_ = Drag::pan;
        pressedSegment_ = -1;
        if (pointerOnPanel_) return;
        auto near = [&](const std::optional<glm::vec2>& h) {
            return h && glm::length(toScreen(*h) - t->position) <= kHandleReach;
        };
        const glm::vec2 w = toWorld(t->position);
        // Handles come before the ground, because a handle can lie over a segment and would
        // otherwise select or move it. Where both handles are in reach, height wins.
        if (near(heightHandleAt())) {
            pressed_ = Drag::height;
        } else if (near(lengthHandleAt())) {
            pressed_ = Drag::length;
        } else if (const int i = segmentAt(w.x); i >= 0 && w.y <= profile_.heightAt(w.x) + 1.5f) {
            // On or under the ground of a segment: it is selected at once, and a drag moves it.
            model.select(i);
            pressed_ = Drag::move;
            pressedSegment_ = i;
        }
        return;
    }
    if (pointerOnPanel_) {
        if (t->phase == eng::TouchPhase::Ended) pointerId_ = -1;
        return;
    }
    if (drag == Drag::none && glm::length(t->position - pressAt_) > kDragStart) {
        drag = pressed_;
        // From here to endDrag() the edits make one undo step. Panning changes only the view and
        // opens none.
        if (drag != Drag::pan) model.beginDrag();
    }
    // Must run before lastAt_ is updated, because a pan moves by the difference between the two
    // positions.
    if (drag != Drag::none && t->position != lastAt_) dragTo(t->position);
    lastAt_ = t->position;
    if (t->phase == eng::TouchPhase::Ended) {
        if (drag == Drag::none && pressed_ == Drag::pan) model.select(-1);  // a click on empty space
        // Reached after pans and plain clicks as well, so endDrag() has to accept a call with no
        // drag begun.
        model.endDrag();
        drag = Drag::none;
        pointerId_ = -1;
    }
}

void LevelEditor::dragTo(glm::vec2 screen) {
    auto& s = EditorSession::current();
    auto& model = s.model;
    const glm::vec2 w = toWorld(screen);
    switch (drag) {
        case Drag::pan: {
            // World metres per pixel: a half height of 14 on a screen 700 pixels high gives 28 /
            // 700 = 0.04, so dragging 50 pixels to the right moves the centre 2 m to the left. The
            // signs differ because screen y runs downwards.
            const float scale = 2 * s.viewHalfHeight / float(std::max(1, eng::Screen::height()));
            const glm::vec2 d = screen - lastAt_;
            s.viewCentre += glm::vec2(-d.x * scale, d.y * scale);
            s.viewSet = true;
            break;
        }
        case Drag::move: {
            const auto& xs = profile_.segmentX;
            const int last = int(model.level().segments.size()) - 1;
            int to = segmentAt(w.x);
            // Off the track, the segment goes to the nearer end: first when the pointer is left of
            // the start, otherwise last.
            if (to < 0) to = !xs.empty() && w.x < xs.front() ? 0 : last;
            // Moves only when the pointer is over another place, so holding still over the
            // segment's own place makes no edits.
            if (to != model.selected()) model.moveSelected(to);
            break;
        }
        case Drag::length:
        case Drag::height: {
            // Looked up again at each move, since Delete, undo or redo can change the selection
            // while the pointer is still down.
            const TerrainSegment* seg = model.selectedSegment();
            if (!seg || size_t(model.selected()) >= profile_.segmentX.size()) break;
            const float x0 = profile_.segmentX[size_t(model.selected())];
            if (drag == Drag::length) {
                // The new length is the distance from the segment's start to the pointer, so the
                // handle follows the pointer and not the offset from the press.
                if (auto f = fieldIn(*seg, Slot::length)) model.setField(*f, w.x - x0);
            } else if (auto f = fieldIn(*seg, Slot::height)) {
                model.setField(*f, (w.y - profile_.heightAt(x0)) * heightSign(seg->kind));
            }
            break;
        }
        case Drag::none: break;
    }
}

void LevelEditor::keys() {
    auto* in = eng::Input::current();
    if (!in || eng::EventSystem::focused()) return;  // the name field has the keyboard
    auto& model = EditorSession::current().model;
    // Control held, or let go of in this very frame (a quick chord can come down and up within one).
    bool ctrl = false;
    for (const char* k : {"LeftControl", "RightControl"}) ctrl = ctrl || in->isHeld(k) || in->wentUp(k);
    if (in->wentDown("Delete")) model.removeSelected();
    if (ctrl && in->wentDown("Z")) model.undo();
    if (ctrl && in->wentDown("Y")) model.redo();
}

// Builds all the track's meshes anew from the model and notes the revision and zoom they were
// built for, which onFrame() compares. Each renderer and marker is optional: a missing one is
// skipped and the others are still built.
void LevelEditor::rebuild() {
    auto& s = EditorSession::current();
    const LevelData& level = s.model.level();
    profile_ = buildProfile(level);
    builtRevision_ = s.model.revision();
    builtHalfHeight_ = s.viewHalfHeight;
    // The theme is clamped before the cast, so a number outside 0 to 2 gives the nearest known
    // look.
    const art::ThemeLook look = art::themeLook(art::ThemeKind(std::clamp(level.theme, 0, 2)));
    if (auto* cam = camera.get()) cam->background = look.skyBottom;
    if (auto* g = sky.get()) g->top = look.skyTop, g->bottom = look.skyBottom;
    const float unit = s.viewHalfHeight;  // sizes of marks follow the zoom, so they read the same on screen
    if (auto* g = ground.get()) {
        // Four rows under the surface line: the theme's edge, its top soil, its body, and its deep ground
        // far enough down that no view of the track reaches the bottom.
        g->points.clear();
        g->indices.clear();
        g->pointColors.clear();
        // The edge band grows with the zoom up to 0.35 m: a half height of 14 gives 0.168.
        const float edge = std::min(0.35f, unit * 0.012f);
        // One depth for each colour below. The first two share a colour, making a solid band; the
        // 0.01 m step after it turns the blend into a sharp line, and the deeper rows fade
        // gradually.
        const float depths[] = {0, edge, edge + 0.01f, 6, 3000};
        const eng::Color colors[] = {look.groundEdge, look.groundEdge, look.groundTop, look.groundBody,
                                     look.groundDeep};
        constexpr int kRows = int(std::size(depths));
        const auto& pts = profile_.points;
        for (size_t i = 0; i < pts.size(); ++i) {
            for (int r = 0; r < kRows; ++r) {
                g->points.emplace_back(pts[i].x, pts[i].y - depths[r], 0);
                g->pointColors.push_back(colors[r]);
            }
            // The first column has no neighbour on its left to join to.
            if (i == 0) continue;
            // First vertices of this column and the one before. At i = 1 they are 5 and 0, and the
            // top quad is 0, 5, 6 and 0, 6, 1.
            const int b = kRows * int(i), a = b - kRows;
            for (int r = 0; r + 1 < kRows; ++r)
                for (int k : {a + r, b + r, b + r + 1, a + r, b + r + 1, a + r + 1}) g->indices.push_back(k);
        }
    }
    if (auto* h = highlight.get()) {
        h->points.clear();
        h->indices.clear();
        const int sel = s.model.selected();
        if (sel >= 0 && size_t(sel) + 1 < profile_.segmentX.size()) {
            const float x0 = profile_.segmentX[size_t(sel)], x1 = profile_.segmentX[size_t(sel) + 1];
            const auto& pts = profile_.points;
            for (size_t i = 1; i < pts.size(); ++i) {
                // Skips pieces that lie wholly outside the segment, including a vertical step
                // exactly at either border.
                if (pts[i].x <= x0 || pts[i - 1].x >= x1) continue;
                const glm::vec2 a = pts[i - 1], b = pts[i];
                quad(*h, {a.x, a.y + unit * 0.012f}, {b.x, b.y + unit * 0.012f}, {b.x, b.y - unit * 0.05f},
                     {a.x, a.y - unit * 0.05f}, -0.2f);
            }
        }
    }
    if (auto* t = ticks.get()) {
        t->points.clear();
        t->indices.clear();
        auto tick = [&](float x, float up) {
            const float y = profile_.heightAt(x), w = unit * 0.004f;
            quad(*t, {x - w, y - unit * 0.04f}, {x + w, y - unit * 0.04f}, {x + w, y + up}, {x - w, y + up}, -0.1f);
        };
        for (float x : profile_.segmentX) tick(x, unit * 0.04f);
        tick(profile_.startX, unit * 0.15f);  // the start line and the finish line stand taller
        tick(profile_.finishX, unit * 0.15f);
    }
    // Shows a handle at its point, or hides it when there is none: nothing selected, or a kind
    // without that field.
    auto place = [&](const eng::Handle<eng::SceneObject>& h, const std::optional<glm::vec2>& at) {
        auto* o = h.get();
        if (!o) return;
        o->setActive(at.has_value());
        if (!at) return;
        o->setPosition({at->x, at->y, -0.3f});
        o->setLocalScale({unit * 0.025f, unit * 0.025f, 1});
    };
    place(lengthHandle, lengthHandleAt());
    place(heightHandle, heightHandleAt());
    if (auto* m = stuckMarker.get()) {
        m->points.clear();
        m->indices.clear();
        // stuckAt counts from the start line, not from x = 0: with the start at 5, a value of 40
        // puts the pole at 45. Saving clears the value until a new verdict arrives.
        if (level.stuckAt) {
            // A red pole with a flag where the check's rider got stuck.
            const float x = profile_.startX + *level.stuckAt, y = profile_.heightAt(x);
            const float w = unit * 0.008f, top = y + unit * 0.3f;
            quad(*m, {x - w, y}, {x + w, y}, {x + w, top}, {x - w, top}, -0.4f);
            quad(*m, {x + w, top}, {x + w + unit * 0.12f, top - unit * 0.04f},
                 {x + w + unit * 0.12f, top - unit * 0.05f}, {x + w, top - unit * 0.09f}, -0.4f);
        }
    }
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<LevelEditor>(), true);
}  // namespace
