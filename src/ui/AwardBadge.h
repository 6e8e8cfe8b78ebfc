#pragma once
#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A small badge that tells of an award just earned: the award's icon and name pop in on `panel`,
/// stay for `showFor` seconds (of real time, so a stunt's slow motion does not stretch it) and shrink
/// away, with the award cue as it pops. Awards earned together show one after another.
class AwardBadge : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AwardBadge)
public:
    eng::Handle<eng::SceneObject> panel;  ///< hidden while no badge shows
    eng::Handle<eng::Image> icon;
    eng::Handle<eng::Text> name;
    /// The icon of each award, by its index in Awards::List().
    std::vector<eng::SpriteRef> icons;
    /// Where the panel stands (from its anchor): `inPlay`, or `overPage` while `page` is shown (the
    /// result page, whose title and table it must not cover).
    eng::Handle<eng::SceneObject> page;
    glm::vec2 inPlay{0, 0}, overPage{0, 0};
    float showFor = 2.5f;
    float popTime = 0.25f;
    /// The race cue played as a badge pops in.
    int cue = 14;

    /// Queues the badge of award `index` (Awards::List()); an index past the list shows nothing.
    void Show(size_t index);
    void onFrame() override;

    /// The award whose badge shows now, or -1.
    int showing() const { return shown_; }
    void inspect(eng::Inspector& in) override;

private:
    void next();
    std::deque<size_t> queue_;
    int shown_ = -1;
    float age_ = 0;
};
