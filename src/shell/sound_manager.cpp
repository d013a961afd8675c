/*
 * PlaySound turns the enum value into a name, looks for the clip of that name in audioClips and
 * hands it to playEffect, which sets the clip and the loudness on a source before starting it. The
 * loudness is read anew for each play, so a changed setting is heard from the next sound on.
 * Instance is published only on the first frame.
 */
#include "shell/sound_manager.h"

#include "platform/core/scene_object.h"
#include "shell/game_settings_script.h"

#include <algorithm>

namespace kestrava {
namespace {

void playEffect(AudioSource& source, Asset<AudioClip> clip) {
    source.clip = std::move(clip);
    source.setVolume(GameSettingsScript::effectsLoudness());
    source.play();
}

} // namespace

Ref<SoundManager> SoundManager::find() {
    const Ref<SceneObject> holder = findObject(objectName);
    return holder ? holder->get<SoundManager>() : nullptr;
}

void SoundManager::onCreate() {
    GameSettingsScript::loadAudio();
}

void SoundManager::onEnable() {
    for (const Ref<SoundManager>& other : findComponents<SoundManager>()) {
        // The manager enabled last wins: an earlier one on an object of this name goes at once,
        // and find() has one holder to meet.
        if (other != this && other->object().name == objectName) other->object().destroyNow();
    }
    object().keepAcrossScenes();
}

void SoundManager::onFirstFrame() {
    defaultAudioClip = audioSource->clip;
    Instance = this;
}

void SoundManager::PlaySound(SoundsNames name, Ref<kestrava::AudioSource> source) {
    currentAudioClip = GetAudioClipByName(name);
    playEffect(source ? *source : *unLoopedaudioSource, currentAudioClip);
}

void SoundManager::StopPlayCurrentSound() {
    unLoopedaudioSource->stop();
}

void SoundManager::StopPlayCurrentLoopMusic() {
    audioSource->stop();
}

void SoundManager::PlayDefaultAudioClip() {
    if (defaultAudioClip) playEffect(*unLoopedaudioSource, defaultAudioClip);
}

void SoundManager::ButtonPressedSound() {
    currentAudioClip = clipNamed(buttonSoundName);
    playEffect(*unLoopedaudioSource, currentAudioClip);
}

Asset<AudioClip> SoundManager::GetAudioClipByName(SoundsNames name) const {
    // Check_mixdown is 1 and so gives soundNames[1]; a number past the table makes at() throw.
    return clipNamed(soundNames.at(static_cast<std::size_t>(name)));
}

Asset<AudioClip> SoundManager::clipNamed(std::string_view name) const {
    const auto found = std::ranges::find(audioClips, name, &AudioClip::name);
    return found != audioClips.end() ? *found : nullptr;
}

} // namespace kestrava
