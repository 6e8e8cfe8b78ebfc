#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The player's profile: a name typed once and an avatar picked from the page's pictures. The main
/// menu shows the page until it has been completed ("entername"); the behaviour itself lives in every
/// menu scene, since the lobby shows the chosen avatar (`myImage`) restored from the store.
class AvatarSelection : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AvatarSelection)
public:
    static inline const std::string kNoName = "Please enter your name and click continue.";
    static inline const std::string kNoAvatar = "Please select avatar and click continue.";

    static inline eng::InstanceRef<AvatarSelection> instance;
    eng::Handle<eng::Image> myImage;
    eng::Handle<eng::SceneObject> tickMark;
    eng::Handle<eng::Text> playerName;
    /// The avatar buttons' images: avatar k (from 1) is entry k - 1.
    std::vector<eng::Handle<eng::Image>> allSprites;
    eng::Handle<eng::SceneObject> errorStrip;
    eng::Handle<eng::Text> errorTxt;
    int imgInt = 0;

    /// Restores the stored avatar ("playerimage", written as 0 on the first start).
    void onCreate() override;
    /// Enter continues while the page is shown, as the continue button does.
    void onFrame() override;

    /// The avatar button `number` (from 1) was pressed: it becomes the chosen avatar and takes the tick.
    void SelectAvatar(int number);
    /// Checks the name, then the avatar; saves and closes the page, or shows what is missing.
    void ContinueBtnClick();
    /// Completes the page without checks and opens the mode selection page.
    void OpenVsPage();
    /// Stores the avatar number and, the first time only, the name.
    void SavePlayerDetails();
    /// Shows the error strip from the next frame for 5 s (game time); `time` is not used.
    eng::Routine EnableErrorStrip(int time);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<AvatarSelection>& t);

private:
    /// The profile page object the main menu shows while the profile is not complete.
    eng::SceneObject* page() const;
};
