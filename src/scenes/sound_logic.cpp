#include "scenes/sound_logic.h"

#include "platform/core/scene_object.h"
#include "shell/sound_controls.h"

namespace kestrava {

Ref<SoundManager> addSoundLogic(const std::string& musicKey) {
    const Ref<SceneObject> holder = SceneObject::create(SoundManager::objectName);
    const Ref<SoundManager> manager = holder->add<SoundManager>();
    // The effects are read in the background, so that the menu shows sooner; none is wanted before it does.
    for (const std::string_view name : SoundManager::soundNames) {
        Assets::load<AudioClip>("sounds/" + std::string(name), manager,
                                [manager](Asset<AudioClip> clip) { manager->audioClips.push_back(std::move(clip)); });
    }
    manager->unLoopedaudioSource = holder->add<AudioSource>();

    const Ref<AudioSource> music = manager->audioSource = holder->add<AudioSource>();
    music->loop = music->playWhenEnabled = true;
    music->setVolume(0); // until the stored volume is known
    if (!musicKey.empty()) {
        // A minute of music takes a while to read: it begins when it is there.
        Assets::load<AudioClip>(musicKey, manager, [manager, music](Asset<AudioClip> clip) {
            music->clip = manager->defaultAudioClip = std::move(clip);
            if (music->object().activeInScene()) music->play();
        });
    }

    const Ref<SoundSetupper> volumes = holder->add<SoundSetupper>();
    volumes->musicSource = music;
    volumes->sfxSources = {manager->unLoopedaudioSource};
    return manager;
}

} // namespace kestrava
