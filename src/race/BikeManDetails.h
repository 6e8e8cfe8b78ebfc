#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Text.h"

/// A racer's identity on its bike: name, icon, race clock and distance to the finish, its distance
/// label, the name plate above it and the marker that pops up now and then.
class BikeManDetails : public eng::Behaviour {
    ENGINE_BEHAVIOUR(BikeManDetails)
public:
    eng::SpriteRef icon;
    std::string name;
    eng::Handle<eng::SceneObject> iconHolder;
    float distance = 0;
    eng::Handle<eng::Text> distanceTxt;
    eng::Handle<eng::TextMesh3D> meshText;
    float currentTime = 0;
    bool stopCurrentTime = false;

    void onFirstFrame() override;
    void onFrame() override;

    void ShowNamesIcon();
    void TweenIconZero();
    void TweenIconOne();
    /// "name : 153", the distance label's format (distance rounded to a whole number).
    static std::string DistanceLabel(const std::string& name, float distance);
    /// Characters (code points) of a name the race's labels show; longer names end in an ellipsis.
    static constexpr size_t kLabelChars = 12;
    /// `name` as the race's labels show it: ShownName, whole when it has at most kLabelChars characters,
    /// else its first kLabelChars - 1 characters and "…". A multi-byte character is never split.
    static std::string LabelName(const std::string& name);
    /// What is drawn for a racer's name: the name, or kNoName for a player who left it empty.
    static std::string ShownName(const std::string& name) { return name.empty() ? std::string(kNoName) : name; }
    static constexpr const char* kNoName = "YOU";

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<BikeManDetails>& t) {
        t.op("ShowNamesIcon", &BikeManDetails::ShowNamesIcon);
        t.op("TweenIconZero", &BikeManDetails::TweenIconZero);
        t.op("TweenIconOne", &BikeManDetails::TweenIconOne);
    }

private:
    // The distance label last built, with the whole number and name it was built from.
    std::string label_, labelName_;
    long labelWhole_ = 0;
};
