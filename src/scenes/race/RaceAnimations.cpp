#include "scenes/race/RaceAnimations.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace scenes {

namespace {

using eng::AnimProperty;

/// Everything a rider pose moves: the hips' place and turn, and each bone's local z rotation.
struct Pose {
    float hipsX = 0, hipsY = 0, hipsTurn = 0;
    float torso = 0, head = 0;
    float upperArmNear = 0, foreArmNear = 0, upperArmFar = 0, foreArmFar = 0;
    float thighNear = 0, shinNear = 0, thighFar = 0, shinFar = 0;
};

// Ties one pose value to the bone and property it drives. The first two fields are pointers to
// members, so the same row works for any pose and any rider.
struct Channel {
    float Pose::*field;
    eng::SceneObject* art::RiderParts::*bone;
    AnimProperty property;
};

// The three hips values share the root part and the other ten turn one bone each. A field added to
// Pose is neither read nor animated until it has a row here, and the array size must grow with it.
const std::array<Channel, 13> kChannels = {{
    {&Pose::hipsX, &art::RiderParts::root, AnimProperty::PositionX},
    {&Pose::hipsY, &art::RiderParts::root, AnimProperty::PositionY},
    {&Pose::hipsTurn, &art::RiderParts::root, AnimProperty::RotationZ},
    {&Pose::torso, &art::RiderParts::torso, AnimProperty::RotationZ},
    {&Pose::head, &art::RiderParts::head, AnimProperty::RotationZ},
    {&Pose::upperArmNear, &art::RiderParts::upperArmNear, AnimProperty::RotationZ},
    {&Pose::foreArmNear, &art::RiderParts::foreArmNear, AnimProperty::RotationZ},
    {&Pose::upperArmFar, &art::RiderParts::upperArmFar, AnimProperty::RotationZ},
    {&Pose::foreArmFar, &art::RiderParts::foreArmFar, AnimProperty::RotationZ},
    {&Pose::thighNear, &art::RiderParts::thighNear, AnimProperty::RotationZ},
    {&Pose::shinNear, &art::RiderParts::shinNear, AnimProperty::RotationZ},
    {&Pose::thighFar, &art::RiderParts::thighFar, AnimProperty::RotationZ},
    {&Pose::shinFar, &art::RiderParts::shinFar, AnimProperty::RotationZ},
}};

// Local z angles in (-180, 180], so keys blend the short way round.
float signedAngle(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    // 350 comes out as -10, and -180 as 180.
    return degrees;
}

Pose readPose(const art::RiderParts& r) {
    Pose p;
    for (const auto& c : kChannels) {
        const eng::SceneObject* o = r.*c.bone;
        if (!o) continue;
        if (c.property == AnimProperty::PositionX)
            p.*c.field = o->localPosition().x;
        else if (c.property == AnimProperty::PositionY)
            p.*c.field = o->localPosition().y;
        else
            p.*c.field = signedAngle(o->localEulerZ());
    }
    return p;
}

// Climbs from the object to `root`, putting each parent's name in front: "Hand" under "Arm" under
// the root gives "Arm/Hand". The root's own name is left out. If `root` is not an ancestor, the
// climb goes on to the top of the tree and the path starts there.
std::string pathBelow(const eng::SceneObject& root, const eng::SceneObject* o) {
    std::string path;
    for (; o && o != &root; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

using Keys = std::vector<std::pair<float, Pose>>;

std::shared_ptr<eng::AnimationClip> makeClip(const std::string& name, float length, bool loop, const Keys& keys,
                                             const art::RiderParts& rider, const eng::SceneObject& root) {
    auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
    for (const auto& c : kChannels) {
        const eng::SceneObject* bone = rider.*c.bone;
        if (!bone) continue;
        std::vector<eng::Keyframe> k;
        for (const auto& [t, pose] : keys) k.push_back({t, pose.*c.field});
        clip->track(pathBelow(root, bone), c.property, std::move(k));
    }
    return clip;
}

// The keys come from a function because the seated pose is known only once a rider has been read.
// The controller passes the same length to the clip and to this function, so the last key falls on
// the clip's end.
struct Stunt {
    const char* style;
    float length;
    /// Key poses from the seated pose B (which also opens and closes the clip).
    std::function<Keys(const Pose& B, float length)> keys;
};

// Helpers that read as the moves they describe.
Pose straightLegs(Pose p) {
    // Set rather than offset, so the result does not depend on how far the seated knees are bent.
    p.shinNear = p.shinFar = 0;
    return p;
}
Pose straightArms(Pose p) {
    p.foreArmNear = p.foreArmFar = 0;
    return p;
}
Pose turnTorso(Pose p, float by) {
    p.torso += by;
    p.head -= by;  // the rider keeps looking ahead
    return p;
}

// Stunt n sits at index n - 1, so the order here decides which trigger plays which move. Within a
// stunt the key times must rise and stay below its length, where the closing seated key goes.
const std::array<Stunt, kStuntCount> kStunts = {{
    // 1: superman, the body stretched out flat behind the bars.
    {"Superman", 1.4f,
     [](const Pose& B, float L) {
         Pose s = straightLegs(turnTorso(B, -45));
         s.hipsX -= 0.3f;
         s.hipsY += 0.3f;
         // Offsets are not wrapped again, so the numbers keep the direction of the swing: a seated
         // thigh at 60 is keyed at -90, and the kick at 0.7 s takes it to -78.
         s.thighNear = B.thighNear - 150;
         s.thighFar = B.thighFar - 140;
         s.upperArmNear += 12;
         s.upperArmFar += 12;
         Pose k = s;
         k.thighNear += 12;
         k.thighFar += 12;
         return Keys{{0, B}, {0.35f, s}, {0.7f, k}, {1.0f, s}, {L, B}};
     }},
    // 2: no hander, both arms up.
    {"NoHander", 1.0f,
     [](const Pose& B, float L) {
         Pose s = straightArms(turnTorso(B, 15));
         s.upperArmNear += 115;
         s.upperArmFar += 105;
         s.hipsY += 0.05f;
         // Two equal keys hold the pose from 0.25 to 0.7 s.
         return Keys{{0, B}, {0.25f, s}, {0.7f, s}, {L, B}};
     }},
    // 3: heel clicker, both legs swung up over the bars.
    {"HeelClicker", 1.2f,
     [](const Pose& B, float L) {
         Pose s = straightLegs(turnTorso(B, 10));
         s.thighNear += 60;
         s.thighFar += 55;
         s.hipsY += 0.15f;
         Pose click = s;
         // The far thigh takes the near one's angle, so the legs line up at 0.55 s and part again
         // by 0.85 s.
         click.thighFar = s.thighNear;
         return Keys{{0, B}, {0.3f, s}, {0.55f, click}, {0.85f, s}, {L, B}};
     }},
    // 4: can-can, the near leg kicked forward.
    {"CanCan", 0.9f,
     [](const Pose& B, float L) {
         Pose s = turnTorso(B, 5);
         s.thighNear += 70;
         // Only the near shin is straightened; the far leg keeps its seated bend.
         s.shinNear = 0;
         s.hipsY += 0.06f;
         return Keys{{0, B}, {0.25f, s}, {0.6f, s}, {L, B}};
     }},
    // 5: nac-nac, the far leg swung back over the seat, looking back.
    {"NacNac", 1.3f,
     [](const Pose& B, float L) {
         Pose s = turnTorso(B, -10);
         s.thighFar = B.thighFar - 130;
         s.shinFar = -20;
         s.hipsY += 0.12f;
         // Turning the torso by -10 has already moved the head by +10, so it ends 45 degrees from
         // its seated angle.
         s.head += 35;
         return Keys{{0, B}, {0.35f, s}, {0.9f, s}, {L, B}};
     }},
    // 6: cliffhanger, standing up high, toes under the bars and arms out.
    {"Cliffhanger", 1.6f,
     [](const Pose& B, float L) {
         Pose s = straightArms(straightLegs(turnTorso(B, 40)));
         s.hipsX += 0.15f;
         s.hipsY += 0.45f;
         s.thighNear += 80;
         s.thighFar += 75;
         s.upperArmNear += 140;
         s.upperArmFar += 125;
         Pose k = s;
         k.hipsY += 0.08f;
         return Keys{{0, B}, {0.4f, s}, {0.8f, k}, {1.2f, s}, {L, B}};
     }},
    // 7: lazy boy, lying back on the seat with the arms over the head.
    {"LazyBoy", 1.5f,
     [](const Pose& B, float L) {
         Pose s = straightArms(straightLegs(turnTorso(B, 75)));
         s.thighNear += 40;
         s.thighFar += 35;
         s.upperArmNear += 150;
         s.upperArmFar += 140;
         s.hipsX -= 0.1f;
         return Keys{{0, B}, {0.4f, s}, {1.1f, s}, {L, B}};
     }},
    // 8: wave, the near hand waving to the crowd.
    {"Wave", 0.8f,
     [](const Pose& B, float L) {
         Pose up = B;
         up.upperArmNear += 120;
         up.foreArmNear = 40;
         up.head += 10;
         Pose down = up;
         down.foreArmNear = -10;
         // The forearm goes from 40 to -10 and back in steps of 0.12 s, then the last 0.24 s
         // returns the rider to the seat.
         return Keys{{0, B}, {0.2f, up}, {0.32f, down}, {0.44f, up}, {0.56f, down}, {L, B}};
     }},
}};

// A lean is a single pose to stay in, not a round trip like a stunt; riderController makes the
// clips into and out of it. The trigger's name is also the state's name.
struct Lean {
    const char* trigger;
    std::function<Pose(const Pose& B)> pose;
};

const std::array<Lean, 3> kLeans = {{
    {"LeanBackward",
     [](const Pose& B) {
         Pose p = turnTorso(B, 14);
         p.hipsX -= 0.12f;
         p.hipsY += 0.03f;
         p.upperArmNear += 8;
         p.upperArmFar += 8;
         p.foreArmNear -= 10;
         p.foreArmFar -= 10;
         return p;
     }},
    {"LeanForward",
     [](const Pose& B) {
         Pose p = turnTorso(B, -16);
         p.hipsX += 0.1f;
         p.hipsY += 0.06f;
         p.upperArmNear -= 5;
         p.upperArmFar -= 5;
         p.foreArmNear += 15;
         p.foreArmFar += 15;
         return p;
     }},
    {"HalfIdle",
     [](const Pose& B) {
         Pose p = turnTorso(B, -6);
         p.hipsY += 0.1f;
         p.thighNear -= 10;
         p.thighFar -= 10;
         p.shinNear += 15;
         p.shinFar += 15;
         return p;
     }},
}};

constexpr float kLeanTime = 0.25f;

// The stunts' moves are laid out above at a relaxed pace and played faster by this factor, so that a
// stunt started as soon as the button shows ends within the air of a big jump (about 2 s) with time
// to spare, while one started on the way down still lands mid-stunt.
constexpr float kStuntPace = 0.75f;

}  // namespace

eng::AnimatorControllerRef riderController(const art::RiderParts& rider, const eng::SceneObject& root) {
    const Pose B = readPose(rider);
    auto c = std::make_shared<eng::AnimatorController>("Rider");

    // Seated, breathing a little.
    Pose breath = B;
    breath.torso += 2;
    breath.head -= 2;
    const int idle =
        c->addState("SittingIdle", makeClip("SittingIdle", 2.0f, true, {{0, B}, {1, breath}, {2, B}}, rider, root));

    std::vector<std::pair<std::string, int>> byTrigger;
    for (const auto& lean : kLeans) {
        const Pose P = lean.pose(B);
        const std::string n = lean.trigger;
        int to = c->addState(n, makeClip(n, kLeanTime, false, {{0, B}, {kLeanTime, P}}, rider, root));
        int back =
            c->addState(n + "Return", makeClip(n + "Return", kLeanTime, false, {{0, P}, {kLeanTime, B}}, rider, root));
        // Leaving a lean for the seat eases back instead of snapping.
        c->addTransition({to, back, {eng::AnimCondition::trigger("SittingIdle")}, false, false});
        c->onClipEnd(back, idle);
        byTrigger.emplace_back(n, to);
    }
    for (int n = 1; n <= kStuntCount; ++n) {
        const Stunt& s = kStunts[size_t(n - 1)];
        const std::string name = "Stunt" + std::to_string(n);
        Keys keys = s.keys(B, s.length);
        for (auto& key : keys) key.first *= kStuntPace;
        const float length = s.length * kStuntPace;
        auto clip = makeClip(name + s.style, length, false, keys, rider, root);
        clip->event(length, "StuntEnd");
        byTrigger.emplace_back(name, c->addState(name, std::move(clip)));
    }
    c->onTrigger("SittingIdle", idle);
    for (const auto& [trigger, state] : byTrigger) c->onTrigger(trigger, state);
    c->setDefaultState(idle);
    return c;
}

eng::AnimatorControllerRef gateController() {
    // Built at the first call and kept until the program ends; later calls return the same
    // controller.
    static const eng::AnimatorControllerRef shared = [] {
        auto c = std::make_shared<eng::AnimatorController>("StartGate");
        auto clip = std::make_shared<eng::AnimationClip>("GateOpen", 0.5f, false);
        clip->track("", AnimProperty::RotationZ, {{0, 0}, {0.5f, -85}});
        c->addState("Open", std::move(clip));
        return eng::AnimatorControllerRef(c);
    }();
    return shared;
}

}  // namespace scenes
