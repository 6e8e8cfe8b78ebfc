#pragma once
// The editor's state for the whole run, outside any scene: the level being made with its selection
// and undo history, the view onto it, the name it is kept under, and the check of its last save. A
// test ride loads the race scene and comes back to the editor scene, which finds all of it as it was.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "editor/EditorModel.h"
#include "editor/LevelCheck.h"

/// How the level page asks for the editor: `name` of a user level to edit, or empty for a new level.
/// Set it, then load the "editor" scene; the editor takes it once as it opens. Without one the editor
/// goes on with what it holds (back from a test ride, or a development start).
struct EditorRequest {
    std::string name;
    static std::optional<EditorRequest>& pending();
};

class EditorSession {
public:
    static constexpr const char* kSceneName = "editor";
    /// Where the editor's BACK leads.
    static constexpr const char* kBackScene = "MenuScene_KTB";

    static EditorSession& current();

    EditorModel model;
    /// The user level's name it was opened as or last saved as; empty for a level never kept.
    std::string keptAs;
    /// The view: the world point at the middle of the track's view, and metres from its middle to its
    /// top edge. `viewSet` false: the editor frames the track when it opens.
    glm::vec2 viewCentre{0.0f};
    float viewHalfHeight = 14.0f;
    bool viewSet = false;
    /// The check of the last save, and what the editor shows of it.
    LevelCheck check;
    std::string status;

    /// Takes the pending request, if any: a user level read through the store, or a new level. False
    /// with `error` when the level cannot be read (the editor then holds a new level).
    bool open(std::string& error);
    /// Keeps the level under its name (the store's rules) and starts its check. False with `error`
    /// when the store refuses it.
    bool save(std::string& error);
    /// Picks up the check's verdict when it has ended: the model and the kept file get it when they
    /// still hold the track it rode. True when a verdict arrived.
    bool poll();
    /// The verdict of the last check that ended, while the track is the one it rode.
    const std::optional<LevelCheck::Verdict>& verdict() const { return verdict_; }
    /// Starts over (tests).
    void clear();

private:
    std::optional<LevelCheck::Verdict> verdict_;
};
