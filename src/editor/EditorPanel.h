#pragma once
// The editor's side panel: the level's name and theme, the palette of segment kinds, the selected
// segment's fields with - and + (one grid step), delete, undo and redo, the grid switch, RIDE (a test
// race of the player alone) and SAVE (kept in the player's levels, then checked in the background: a
// ring turns on the button while the check rides, and the status line gives its verdict). Its texts
// follow the session's model every frame.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class EditorPanel : public eng::Behaviour {
    ENGINE_BEHAVIOUR(EditorPanel)
public:
    static constexpr size_t kFieldRows = 3;

    eng::Handle<eng::InputField> nameField;
    eng::Handle<eng::Text> themeCaption, snapCaption, selectedCaption, status, trackLength;
    std::array<eng::Handle<eng::Text>, kFieldRows> fieldNames, fieldValues;
    std::array<eng::Handle<eng::SceneObject>, kFieldRows> fieldRows;
    eng::Handle<eng::Button> undoButton, redoButton, deleteButton, saveButton;
    /// The ring that turns on SAVE while the check rides.
    eng::Handle<eng::Image> saveRing;
    /// Whether the check is riding now (for tests and scripts).
    bool checking = false;

    void onFrame() override;

    /// The palette: adds a segment of kind `kind` (segmentRules::kinds order) after the selected one.
    void Add(int kind);
    /// One grid step down or up of the selected segment's field `row`.
    void Minus(int row);
    void Plus(int row);
    void Delete();
    void Undo();
    void Redo();
    /// Desert, jungle, snow, and round again.
    void NextTheme();
    void ToggleSnap();
    /// A test race of the player alone on the level as it stands; Escape comes back here.
    void Ride();
    void Save();
    /// Back to the menu (also Escape).
    void Back();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<EditorPanel>& t);

private:
    void refresh();
};
