#pragma once
// The editor's track view and its mouse: the ground of the level being made, as the race builds it,
// in its theme's colours, seen from the side by an orthographic camera. Drag empty space to pan, turn
// the wheel to zoom about the pointer, click a segment to select it and drag it along the track to
// move it in the list, drag the selected segment's handles to change its length and height. Delete
// removes the selected segment, Ctrl+Z / Ctrl+Y undo and redo. Everything it changes goes through the
// session's EditorModel.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/SkyGradient.h"
#include "race/LevelData.h"

/// What a press on the track drags.
enum class EditorDrag { none, pan, move, length, height };
ENGINE_ENUM_NAMES(EditorDrag, "none", "pan", "move", "length", "height")

class LevelEditor : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelEditor)
public:
    static inline eng::InstanceRef<LevelEditor> _instance;
    /// Pixels within which a press takes a handle, and a press must move before it drags.
    static constexpr float kHandleReach = 18.0f;
    static constexpr float kDragStart = 6.0f;
    static constexpr float kMinHalfHeight = 3.0f, kMaxHalfHeight = 2500.0f;
    /// Each wheel notch zooms by this factor.
    static constexpr float kZoomStep = 1.2f;

    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::PolygonRenderer> ground, highlight, ticks, stuckMarker;
    eng::Handle<eng::SkyGradient> sky;
    eng::Handle<eng::SceneObject> lengthHandle, heightHandle;

    using Drag = EditorDrag;
    /// What the pointer does now (for tests and scripts).
    Drag drag = Drag::none;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    /// Frames the whole track in the view.
    void FrameTrack();
    /// World points at the selected segment's handles, when it has them.
    std::optional<glm::vec2> lengthHandleAt() const;
    std::optional<glm::vec2> heightHandleAt() const;
    /// The screen pixel of a world point, and back (z = 0).
    glm::vec2 toScreen(glm::vec2 world) const;
    glm::vec2 toWorld(glm::vec2 screen) const;
    /// The segment whose ground holds world x, or -1.
    int segmentAt(float x) const;
    const TerrainProfile& profile() const { return profile_; }

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<LevelEditor>& t);

private:
    void pointer();
    void keys();
    void zoom();
    void applyView();
    void rebuild();
    void dragTo(glm::vec2 screen);

    TerrainProfile profile_;
    int builtRevision_ = -1;
    float builtHalfHeight_ = 0;
    int pointerId_ = -1;
    bool pointerOnPanel_ = false;
    glm::vec2 pressAt_{0.0f}, lastAt_{0.0f};
    Drag pressed_ = Drag::none;  // what the press would drag once it moves
    int pressedSegment_ = -1;
};
