/*
 * Holds the one editing session of the process and ties its level to the store and the background
 * check. open() turns a pending request into a loaded or blank model. save() writes the level
 * without its old verdict and starts a check on that same copy. poll() collects the result later
 * and gives it to the model and to the kept file, each only if it still holds the track that was
 * ridden.
 */
#include "editor/EditorSession.h"

#include "engine/core/Log.h"
#include "progress/UserLevels.h"
#include "race/LevelData.h"

std::optional<EditorRequest>& EditorRequest::pending() {
    static std::optional<EditorRequest> r;
    return r;
}

EditorSession& EditorSession::current() {
    static EditorSession s;
    return s;
}

void EditorSession::clear() {
    model.reset(EditorModel::blank());
    keptAs.clear();
    viewSet = false;
    viewCentre = {0, 0};
    viewHalfHeight = 14.0f;
    status.clear();
    verdict_.reset();
    check.forget();
}

bool EditorSession::open(std::string& error) {
    auto& asked = EditorRequest::pending();
    if (!asked) return true;
    // Copied before the reset below, which destroys the request and its string.
    const std::string name = asked->name;
    asked.reset();
    clear();
    if (name.empty()) return true;
    LevelData level;
    if (!UserLevels::load(name, level, error)) {
        status = error;
        return false;
    }
    model.reset(level);
    keptAs = name;
    status = "EDITING " + name;
    return true;
}

namespace {
// Blanks the fields that may differ between two copies of one track, so that == compares only what
// is left.
LevelData withoutVerdict(LevelData l) {
    l.par.reset();
    l.stuckAt.reset();
    l.file.clear();
    l.reward = 0;
    return l;
}
}  // namespace

bool EditorSession::save(std::string& error) {
    const LevelData& level = model.level();
    const LevelData unchecked = withoutVerdict(level);
    if (!UserLevels::save(level.name, unchecked, error)) {
        status = error;
        return false;
    }
    keptAs = level.name;
    model.setVerdict(std::nullopt, std::nullopt);
    verdict_.reset();
    // The check rides the level as the store kept it.
    LevelData kept = unchecked;
    kept.name = keptAs;
    check.start(kept);
    status = "SAVED. CHECKING...";
    return true;
}

bool EditorSession::poll() {
    auto v = check.take();
    if (!v) return false;
    // take() leaves check.level() in place, so it is still the level this verdict belongs to.
    const LevelData rode = withoutVerdict(check.level());
    if (!v->error.empty()) {
        status = "CHECK FAILED: " + v->error;
        return true;
    }
    // The model may have moved on while the check rode: the verdict is only for the track it rode.
    LevelData now = withoutVerdict(model.level());
    // The ridden copy carries the kept name, so a new name typed while the check rode does not by
    // itself discard the verdict.
    now.name = keptAs;
    if (now == rode) {
        model.setVerdict(v->par, v->stuckAt);
        verdict_ = v;
    }
    // The kept file gets the verdict while it still holds that track.
    LevelData onDisk;
    std::string error;
    if (!keptAs.empty() && UserLevels::load(keptAs, onDisk, error) && withoutVerdict(onDisk) == rode) {
        onDisk.par = v->par;
        onDisk.stuckAt = v->stuckAt;
        if (!UserLevels::save(keptAs, onDisk, error)) eng::log().warn("level check: {}", error);
    }
    if (v->finishable && v->par)
        status = "FINISHABLE  " + levelCheckText(v->par, std::nullopt);
    else if (v->stuckAt)
        status = "NOT FINISHABLE: " + levelCheckText(std::nullopt, v->stuckAt);
    else
        status = "NOT FINISHABLE";
    return true;
}
