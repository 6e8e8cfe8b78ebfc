#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The main menu: the coin balance, the pulsing play button, the bikes bobbing on the backdrop, and
/// the name and avatar page over it until the profile has been completed. It tells the race scene
/// that the race choices come from the menu.
class MainMenu : public eng::Behaviour {
    ENGINE_BEHAVIOUR(MainMenu)
public:
    static inline eng::InstanceRef<MainMenu> _instance;
    eng::Handle<eng::Text> totalCoinsText;
    eng::Handle<eng::SceneObject> title;
    eng::Handle<eng::SceneObject> avatarSelectionPage;
    std::vector<eng::Handle<eng::SceneObject>> bikes;
    eng::Handle<eng::SceneObject> playBtn;

    /// How far (units, in each bike's parent space) and how long one bob of the backdrop bikes goes.
    static constexpr float kBikeBob = 3.0f;
    static constexpr double kBikeBobTime = 2.0;
    /// PLAY opens the mode selection this long after the press.
    static constexpr double kModeSelectionDelay = 0.2;

    void onCreate() override;
    void onFirstFrame() override;
    void onActivate() override;

    /// `totalCoinsText` = the stored balance.
    void UpdateCoinText();
    /// The click sound, then the mode selection page 0.2 s later.
    void PlayClick();
    /// PlayClick's timed call: the mode selection page, while the main menu is still on top.
    void OpenModeSelection();
    /// Switches on the play button's pulse.
    void ButtonTweening();
    /// Every bike of `bikes` bobs up and down, endlessly.
    void TweenBikes();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<MainMenu>& t);
};
