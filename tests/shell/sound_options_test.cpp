#include "platform/audio/audio_source.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "scenes/option_pages.h"
#include "shell/game_settings_script.h"
#include "shell/panel_widgets.h"
#include "shell/sound_controls.h"
#include "shell/sound_manager.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

using Settings = GameSettingsScript;

class SoundOptions : public SceneTest {
protected:
    // The options as the menu shows them, playing into `music`.
    void buildPages() {
        music = make<AudioSource>("Music");
        buildOptionPages(Panel::canvas("Options"), music);
        step();
        mute = findComponent<MuteToggleController>()->object().get<Toggle>();
        overall = findComponent<SoundController>()->sliderGlobalVolume;
    }

    Ref<AudioSource> music;
    Ref<Toggle> mute;
    Ref<Slider> overall;
};

TEST_F(SoundOptions, AStoreWithoutVolumesGivesTheDefaultsAndEffectsPlayAtBothVolumes) {
    const auto makeManager = [] {
        const Ref<SoundManager> manager = make<SoundManager>(SoundManager::objectName);
        manager->audioSource = manager->object().add<AudioSource>();
        manager->unLoopedaudioSource = manager->object().add<AudioSource>();
        manager->audioClips = {Assets::get<AudioClip>("sounds/Check_mixdown")};
        step();
        return manager;
    };
    makeManager();
    EXPECT_EQ(std::tuple(Settings::GlobalVolume, Settings::MusicVolume, Settings::SfxVolume, Settings::IsMuted),
              std::tuple(1.f, 0.5f, 0.5f, false));

    SettingsStore::setFloat("GlobalVolume", 0.8f);
    const Ref<SoundManager> manager = makeManager();
    EXPECT_EQ(findComponents<SoundManager>().size(), 1); // the newer one stays
    EXPECT_EQ(SoundManager::Instance, manager);
    const Ref<AudioSource> board = make<AudioSource>("Board");
    step();
    manager->PlaySound(SoundManager::SoundsNames::Check_mixdown, board);
    EXPECT_FLOAT_EQ(board->volume(), 0.4f);
    EXPECT_TRUE(board->playing());
    manager->PlaySound(SoundManager::SoundsNames::Horse);
    EXPECT_FLOAT_EQ(manager->UnloopedAudioSource()->volume(), 0.4f);
    EXPECT_FALSE(manager->UnloopedAudioSource()->playing()); // it has no clip
}

TEST_F(SoundOptions, MutingSilencesTheGameAndLeavesEveryVolumeAsItWas) {
    Settings::GlobalVolume = 0.7f;
    buildPages();
    mute->setOn(false);
    EXPECT_TRUE(Settings::IsMuted);
    EXPECT_EQ(music->volume(), 0);
    EXPECT_EQ(Settings::effectsLoudness(), 0);
    EXPECT_EQ(SettingsStore::getInt("IsMuted"), 1);
    EXPECT_FLOAT_EQ(Settings::GlobalVolume, 0.7f);
    EXPECT_EQ(overall->value(), 70);

    // A volume moved while muted is stored as it is shown, and is what the sound comes back at.
    findComponent<SoundController>()->sliderMusicVolume->setValue(40);
    step();
    EXPECT_FALSE(mute->isOn());
    EXPECT_EQ(music->volume(), 0);
    EXPECT_FLOAT_EQ(SettingsStore::getFloat("GlobalVolume"), 0.7f);
    EXPECT_FLOAT_EQ(SettingsStore::getFloat("MusicVolume"), 0.4f);
    mute->setOn(true);
    EXPECT_FALSE(Settings::IsMuted);
    EXPECT_FLOAT_EQ(music->volume(), 0.28f);
    EXPECT_EQ(SettingsStore::getInt("IsMuted"), 0);

    // At no volume the switch shows the sound as off; muting from there and back gives the whole volume.
    overall->setValue(0);
    step();
    EXPECT_FALSE(mute->isOn());
    mute->setOnSilently(true);
    mute->setOn(false);
    mute->setOn(true);
    EXPECT_EQ(Settings::GlobalVolume, 1);
    EXPECT_EQ(overall->value(), 100);
    EXPECT_FLOAT_EQ(SettingsStore::getFloat("GlobalVolume"), 1);
}

TEST_F(SoundOptions, AStoredMuteSilencesTheGameFromItsStartAndTheSwitchShowsIt) {
    SettingsStore::setFloat("GlobalVolume", 0.83f);
    SettingsStore::setInt("IsMuted", 1);
    const Ref<SoundManager> manager = make<SoundManager>(SoundManager::objectName);
    manager->audioSource = manager->object().add<AudioSource>();
    manager->unLoopedaudioSource = manager->object().add<AudioSource>();
    manager->object().add<SoundSetupper>()->musicSource = manager->audioSource;
    buildPages();
    step();
    EXPECT_EQ(manager->AudioSource()->volume(), 0);
    EXPECT_EQ(music->volume(), 0);
    EXPECT_FALSE(mute->isOn());
    EXPECT_EQ(overall->value(), 83);

    mute->setOn(true);
    EXPECT_FLOAT_EQ(Settings::GlobalVolume, 0.83f);
    EXPECT_FLOAT_EQ(music->volume(), 0.83f * 0.5f);
}

TEST_F(SoundOptions, TheAccordionKeepsAtMostOneGroupOpen) {
    buildPages();
    OneOptionDropDowns& accordion = *findComponent<OneOptionDropDowns>(Include::Inactive);
    accordion.object().setActive(true); // its tab
    step();
    const auto opened = [&] {
        std::vector<bool> open;
        for (const auto& group : accordion.oneOptionDropDowns) {
            open.push_back(group.opened);
            EXPECT_EQ(group.content->active(), group.opened);
            EXPECT_EQ(group.arrow->rotation, group.opened ? 0 : 90);
        }
        return open;
    };
    EXPECT_EQ(opened(), std::vector({true, false, false}));
    for (const auto& [group, open] : {std::pair{1, std::vector{false, true, false}},
                                      {1, std::vector{false, false, false}},
                                      {2, std::vector{false, false, true}},
                                      {0, std::vector{true, false, false}}}) {
        accordion.oneOptionDropDowns[group].button->clicked.raise();
        EXPECT_EQ(opened(), open) << group;
    }
}

} // namespace
} // namespace kestrava
