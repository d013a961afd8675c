// SoundManager: plays the game's sounds by name. It lives on the object "SoundLogic", which survives scene loads until
// a later scene brings its own.
#pragma once

#include "platform/audio/audio_source.h"

#include <string_view>

namespace kestrava {

// Joins a list of clips to two sources, one for music and one for effects. A sound is chosen by
// enum value, which indexes soundNames, and the text found there is compared with the clips' own
// names. Other code reaches the manager through find(), which searches the scene, or through
// Instance, which is ready from the first frame on.
class SoundManager : public Component {
public:
    // The values are positions in soundNames, so both lists must change together and keep the same
    // order: Horse is 5 and soundNames[5] is "Horse".
    enum class SoundsNames {
        About_to_attack_mixdown,
        Check_mixdown,
        Checkmate_HeadCutoff_mixdown,
        Countdown_Rhythmic,
        Defeat_wav_mixdown,
        Horse,
        Horse_Archer_Fatality,
        Main_Menu,
        Monk_Fatality_Naginata,
        Monk_Run,
        Monk_Walk,
        Ninja_Killing_Ashigaru,
        Ninja_Moves_mixdown,
        Pawn_Runs,
        Pawn_Walks_1,
        Queen_Killing_Horse_Archer,
        Queen_Run_mixdown,
        Queen_Walk_mixdown,
        Ronin_Killing_Horse_Archer,
        Rook_Fatality_Killing_Queen,
        Samurai_Head_ChopOff,
        Samurai_Run,
        Samurai_Walk,
        Sword_Clash_mixdown,
        Victory_mixdown,
        War_Cries_Clan_Calls_mixdown,
        War_Draw,
        // This and the next stand outside the alphabetical order, as 27 and 28. Sorting them in
        // would shift the numbers of the members after them.
        Horse_V2,
        Move_Sound
    };

    // The members' names, by value; each is also the name of its clip.
    static constexpr std::array<std::string_view, 29> soundNames{"About_to_attack_mixdown",
                                                                 "Check_mixdown",
                                                                 "Checkmate_HeadCutoff_mixdown",
                                                                 "Countdown_Rhythmic",
                                                                 "Defeat_wav_mixdown",
                                                                 "Horse",
                                                                 "Horse_Archer_Fatality",
                                                                 "Main_Menu",
                                                                 "Monk_Fatality_Naginata",
                                                                 "Monk_Run",
                                                                 "Monk_Walk",
                                                                 "Ninja_Killing_Ashigaru",
                                                                 "Ninja_Moves_mixdown",
                                                                 "Pawn_Runs",
                                                                 "Pawn_Walks_1",
                                                                 "Queen_Killing_Horse_Archer",
                                                                 "Queen_Run_mixdown",
                                                                 "Queen_Walk_mixdown",
                                                                 "Ronin_Killing_Horse_Archer",
                                                                 "Rook_Fatality_Killing_Queen",
                                                                 "Samurai_Head_ChopOff",
                                                                 "Samurai_Run",
                                                                 "Samurai_Walk",
                                                                 "Sword_Clash_mixdown",
                                                                 "Victory_mixdown",
                                                                 "War_Cries_Clan_Calls_mixdown",
                                                                 "War_Draw",
                                                                 "Horse_V2",
                                                                 "Move_Sound"};
    // Both find() and the replacing in onEnable go by this name. A manager on an object called
    // otherwise is not found, nor is it removed when another comes.
    static constexpr const char* objectName = "SoundLogic";

    // The manager on the object named `objectName`, if there is one.
    static Ref<SoundManager> find();
    // After a scene brings a new manager, this still refers to the earlier one until the new one's
    // first frame.
    static inline Ref<SoundManager> Instance; // set on its first frame

    // On the effects source unless another is given. A name without a clip plays nothing.
    void PlaySound(SoundsNames name, Ref<kestrava::AudioSource> source = {});
    // Reaches the effects source alone: a sound that PlaySound started on a source of the caller's
    // plays on.
    void StopPlayCurrentSound();
    void StopPlayCurrentLoopMusic();
    // Plays the music source's first clip, but on the effects source and at the effects loudness.
    // Does nothing while there is no such clip.
    void PlayDefaultAudioClip();
    // Goes by buttonSoundName and not by the enum, so a clip without a member in SoundsNames can
    // serve too.
    void ButtonPressedSound();
    // Null if no clip in the list has the name.
    Asset<AudioClip> GetAudioClipByName(SoundsNames name) const;

    // These two hide the type AudioSource inside the class, which is why the type is written with
    // its namespace here.
    Ref<kestrava::AudioSource> AudioSource() const { return audioSource; }
    Ref<kestrava::AudioSource> UnloopedAudioSource() const { return unLoopedaudioSource; }

    Ref<kestrava::AudioSource> audioSource;         // music
    Ref<kestrava::AudioSource> unLoopedaudioSource; // effects
    // Searched from the front: of two clips with the same name, the first is played.
    std::vector<Asset<AudioClip>> audioClips;
    // Overwritten on the first frame with the clip that the music source then holds.
    Asset<AudioClip> defaultAudioClip;
    // What PlaySound or ButtonPressedSound last looked up, null included. PlayDefaultAudioClip
    // leaves it as it was.
    Asset<AudioClip> currentAudioClip;
    std::string buttonSoundName = "Main_Menu";

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;

    Asset<AudioClip> clipNamed(std::string_view name) const;
};

} // namespace kestrava
