#include "scenes/sound_logic.h"

#include "platform/core/scene_object.h"
#include "shell/sound_controls.h"

namespace kestrava {

Ref<SoundManager> addSoundLogic(const std::string& musicKey) {
    const Ref<SceneObject> holder = SceneObject::create(SoundManager::objectName);
    const Ref<SoundManager> manager = holder->add<SoundManager>();
    for (const std::string_view name : SoundManager::soundNames) {
        manager->audioClips.push_back(Assets::get<AudioClip>("sounds/" + std::string(name)));
    }
    manager->unLoopedaudioSource = holder->add<AudioSource>();

    const Ref<AudioSource> music = manager->audioSource = holder->add<AudioSource>();
    if (!musicKey.empty()) music->clip = Assets::get<AudioClip>(musicKey);
    music->loop = music->playWhenEnabled = true;
    music->setVolume(0); // until the stored volume is known

    const Ref<SoundSetupper> volumes = holder->add<SoundSetupper>();
    volumes->musicSource = music;
    volumes->sfxSources = {manager->unLoopedaudioSource};
    return manager;
}

} // namespace kestrava
