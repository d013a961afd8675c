/*
 * Lets the player set the volumes and mute the game, and passes the resulting loudness to the
 * audio sources. A slider's change goes into its field in GameSettingsScript, then to the store,
 * then to the music source. The mute toggle changes IsMuted and has SoundController apply it. The
 * fields run from 0 to 1, the sliders from 0 to 100.
 */
#include "shell/sound_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/game_settings_script.h"

#include <cmath>

namespace kestrava {

using Settings = GameSettingsScript;

void SoundController::onEnable() {
    sliderGlobalVolume->changed.add(this, &SoundController::HandleGlobalVolumeChange);
    sliderMusicVolume->changed.add(this, &SoundController::HandleMusicVolumeChange);
    sliderSFXVolume->changed.add(this, &SoundController::HandleSFXVolumeChange);
    // Runs with the listeners in place, so a change raised by setting a slider writes back the
    // value it came from.
    LoadSettings();
    ApplyVolumes();
}

void SoundController::onDisable() {
    for (const Ref<Slider>& slider : {sliderGlobalVolume, sliderMusicVolume, sliderSFXVolume}) {
        slider->changed.remove(this);
    }
}

void SoundController::LoadSettings() {
    sliderGlobalVolume->setValue(Settings::GlobalVolume * 100);
    sliderMusicVolume->setValue(Settings::MusicVolume * 100);
    sliderSFXVolume->setValue(Settings::SfxVolume * 100);
}

void SoundController::ApplyVolumes() {
    // Music only: the effects sources get their loudness from SoundSetupper.
    if (musicSource) musicSource->setVolume(Settings::musicLoudness());
}

void SoundController::SaveSettings() {
    Settings::saveVolumes();
}

void SoundController::HandleGlobalVolumeChange(float value) {
    change(Settings::GlobalVolume, value);
}

void SoundController::HandleMusicVolumeChange(float value) {
    change(Settings::MusicVolume, value);
}

void SoundController::HandleSFXVolumeChange(float value) {
    change(Settings::SfxVolume, value);
}

// `volume` is one of the static fields, and a slider at 35 makes it 0.35. It must be set first, as
// saving and applying both read the fields.
void SoundController::change(float& volume, float sliderValue) {
    volume = sliderValue / 100;
    SaveSettings();
    ApplyVolumes();
}

void MuteToggleController::onCreate() {
    _toggle = object().get<Toggle>();
    _toggle->changed.add(this, &MuteToggleController::OnToggleChanged);
    show(Settings::silent());
}

void MuteToggleController::onPhysicsStep() {
    // Asked again at each step, so that the toggle also follows the overall slider when that
    // reaches or leaves 0.
    show(Settings::silent());
}

void MuteToggleController::show(bool isMuted) {
    // The toggle is on when there is sound, hence the negation. A change that told the listeners
    // would run OnToggleChanged, and a slider at 0 would then be stored as a mute.
    _toggle->setOnSilently(!isMuted);
    ApplyVisualState(isMuted);
}

void MuteToggleController::OnToggleChanged(bool isSoundOn) {
    isSoundOn ? RestoreVolume() : ApplyMute();
    // Stored as 1 or 0; loadAudio takes 1 as muted.
    SettingsStore::setInt(Settings::muteKey, Settings::IsMuted);
    soundController->ApplyVolumes();
    ApplyVisualState(Settings::IsMuted);
}

// The volumes stay, on their sliders and in the store: moving one while muted changes what the sound comes back at.
void MuteToggleController::ApplyMute() {
    Settings::IsMuted = true;
}

void MuteToggleController::RestoreVolume() {
    Settings::IsMuted = false;
    // At 0.2 the sound comes back at 0.2. At 0 the toggle stands off even when nothing is muted,
    // so clearing IsMuted alone would leave the game silent.
    if (Settings::GlobalVolume > 0) return;
    // Sound at no volume would be no sound: it comes back whole.
    Settings::GlobalVolume = 1;
    soundController->LoadSettings(); // the slider follows, and stores it
}

void MuteToggleController::ApplyVisualState(bool isMuted) {
    if (targetImage) targetImage->sprite = isMuted ? soundOffIcon : soundOnIcon;
}

void SliderPercents::onEnable() {
    slider->changed.add(this, &SliderPercents::ChangePercent);
    // Shows the present value at once, without waiting for the slider to move.
    ChangePercent(slider->value());
}

void SliderPercents::onDisable() {
    slider->changed.remove(this);
}

void SliderPercents::ChangePercent(float value) {
    percent->text = std::to_string(std::lrint(value)) + units; // a half goes to the even neighbour
}

void SoundSetupper::onFirstFrame() {
    for (const Ref<AudioSource>& source : sfxSources) {
        // Set once, on the first frame: an overall volume of 0.5 and effects at 0.5 give 0.25, and
        // a muted game gives 0.
        if (source) source->setVolume(Settings::effectsLoudness());
    }
    if (musicSource) musicSource->setVolume(Settings::musicLoudness());
}

} // namespace kestrava
