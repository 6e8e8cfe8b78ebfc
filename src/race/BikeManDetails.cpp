#include "race/BikeManDetails.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "race/Level_Details.h"
#include "race/RaceManager.h"

void BikeManDetails::onFirstFrame() {
    if (iconHolder) TweenIconZero();
    invoke("ShowNamesIcon", 5.0);
}

void BikeManDetails::onFrame() {
    auto* rm = RaceManager::_instance.get();
    if (!RaceManager::_instance.exists() || !rm->isRaceStarted) return;
    if (!stopCurrentTime) currentTime += float(eng::engine().time().deltaTime());
    auto* level = Level_Details::_instance.get();
    if (Level_Details::_instance.exists() && level->finishPoint) {
        glm::vec3 d = object().position() - level->finishPoint->position();
        distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    if (auto* t = distanceTxt.get()) {
        // Built again only when its whole number or the name changed (most frames neither does);
        // written only when the shown text differs, so a text changed elsewhere is put right.
        const long whole = std::lround(double(distance));
        if (label_.empty() || whole != labelWhole_ || name != labelName_) {
            label_ = DistanceLabel(name, distance);
            labelWhole_ = whole;
            labelName_ = name;
        }
        if (t->text != label_) t->text = label_;
    }
}

std::string BikeManDetails::DistanceLabel(const std::string& n, float d) {
    // Whole numbers, rounded half away from zero as the label shows them.
    long whole = std::lround(double(d));
    return LabelName(n) + " : " + std::to_string(whole);
}

std::string BikeManDetails::LabelName(const std::string& stored) {
    std::string name = ShownName(stored);
    // Byte offset after `count` characters: a character is a lead byte and the continuation bytes
    // (10xxxxxx) that follow it, so a cut never lands inside one.
    auto after = [&name](size_t count) {
        size_t i = 0;
        for (size_t c = 0; c < count && i < name.size(); ++c) {
            ++i;
            while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) ++i;
        }
        return i;
    };
    if (after(kLabelChars) >= name.size()) return name;
    return name.substr(0, after(kLabelChars - 1)) + "\u2026";
}

void BikeManDetails::ShowNamesIcon() {
    if (auto* m = meshText.get()) m->text = LabelName(name);
}

void BikeManDetails::TweenIconZero() {
    if (auto* holder = iconHolder.get())
        eng::Tweens::scaleTo(*holder, {0, 0, 0}, 0.2, {.ease = eng::Ease::Linear, .axes = eng::Axis::XY});
    // Each racer draws a new delay every round, so the markers do not pop up in step.
    invoke("TweenIconOne", double(eng::engine().random().range(5.0f, 15.0f)));
}

void BikeManDetails::TweenIconOne() {
    if (auto* holder = iconHolder.get())
        eng::Tweens::scaleTo(*holder, {0.3f, 0.3f, 0}, 0.2, {.ease = eng::Ease::Linear, .axes = eng::Axis::XY});
    invoke("TweenIconZero", 2.0);
}

void BikeManDetails::inspect(eng::Inspector& in) {
    in.readOnly("icon", icon ? eng::Value(icon->name) : eng::Value());
    in("name", name);
    in("iconHolder", iconHolder);
    in("distance", distance);
    in("distanceTxt", distanceTxt);
    in("meshText", meshText);
    in("currentTime", currentTime);
    in("stopCurrentTime", stopCurrentTime);
}
