// FatalityController: the director of the kill cinematics. It copies attacker and victim into the arena, swaps the
// camera and the sky, lets the two play, and puts everything back. In a scene without one, captures have no cinematic.
#pragma once

#include "platform/animation/timeline.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/render/sky.h"

#include <string>

namespace kestrava {

class Camera;
class CameraBrain;
class SecondScenePositionController;
class TimelineDirector;
class ViewSwitcher;
class cgChessBoardScript;
class figureMover;

class FatalityController : public Component {
public:
    enum class Side { Attacker, Victim };

    struct FatalityParameters {
        std::string FatalityName;
        SharedTimeline cameraTimeline;
        SharedTimeline cameraTimelineAlternative;
        Asset<AudioClip> fatalitySound;
        // The two places in the arena; rotations are Euler angles.
        vec3 FirstPosition, FirstRotation, SecondPosition, SecondRotation;
        float SoundDelay = 0;
        float fieldOfView = 0; // these two count only with disableCameraBrain
        float fieldOfViewAlternative = 0;
        bool disableCameraBrain = false;
        // Binds the last four tracks to the attacker, the victim, the camera and the camera's holder.
        bool overrideTimelineReferences = false;
    };

    // Makes the arena copies before it returns. The attacker waits on the board for as long as InFatality is set.
    void StartPutFigure(Ref<figureMover> attacker, Ref<figureMover> victim, std::string fatalityName);
    void BackToGame();
    void ClearPlaces();
    // The skip control's handler: SkipAnimations, and then ONSkip.
    void Skip();
    // Ends a running cinematic, and the move on the board with it.
    void SkipAnimations();
    // Ends a running cinematic without telling the board, which calls this whenever it skips its animations.
    void stopCinematic();

    Ref<SceneObject> firstPlace;  // the attacker's, below this object
    Ref<SceneObject> secondPlace; // the victim's
    Ref<Camera> firstCamera;      // the board's
    Ref<Camera> secondCamera;
    Ref<SceneObject> secondCameraHolder;
    int secondCameraLayerMask = 0; // the copies' layer: a number, not a mask
    SharedSky lastSkybox;
    SharedSky fatalitySkybox;
    std::vector<Ref<SceneObject>> objectsToHide;
    std::vector<Ref<SceneObject>> objectsToShow;
    Ref<SceneObject> scenery; // shown during a cinematic, and afterwards only if it was before
    Ref<SceneObject> skipButton;
    Ref<TimelineDirector> clip;
    Ref<SecondScenePositionController> scenePositionController;
    Ref<cgChessBoardScript> board;
    bool hideOthers = false;      // the figures on the board
    int knightPositionIndex = -1; // the place with room for a gallop, if there is one
    std::vector<int> alternativeCameraPositionIndex;
    std::vector<int> ropesPositionIndex;
    bool physicDisabled = false;
    std::vector<FatalityParameters> fatalityParameters; // of two with the same name, the later counts
    // Gives a fresh copy what only the arena needs, so that the figures on the board need not carry it.
    std::function<void(figureMover& copy, const std::string& fatalityName, Side side)> outfit;

    bool InFatality = false;
    Event<> ONSkip;
    // Of the latest cinematic's place.
    static inline bool IsFatalityAlternativeCamera = false;
    static inline bool IsRopes = false;

private:
    void onFirstFrame() override;

    Routine PutFigures(Ref<figureMover> attacker, Ref<figureMover> victim, std::string fatalityName);
    Routine SoundDelay(float delay);
    FatalityParameters parametersOf(const std::string& fatalityName) const;
    void showArena(bool shown);
    Ref<figureMover> putCopy(const figureMover& figure, const FatalityParameters& parameters, Side side);
    void goToPlace(const std::string& fatalityName);
    void rollCamera(const FatalityParameters& parameters, const figureMover& attacker, const figureMover& victim);

    Ref<ViewSwitcher> viewSwitcher;
    Ref<CameraBrain> _cameraBrain;
    bool sceneryWasShown = true;
};

} // namespace kestrava
