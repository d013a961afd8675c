// The audio option page's components, and the one that gives a scene's own sources their volume.
#pragma once

#include "platform/assets/texture.h"

namespace kestrava {

class AudioSource;
class Image;
class Slider;
class Text;
class Toggle;

// Three sliders from 0 to 100.
class SoundController : public Component {
public:
    void LoadSettings();
    void ApplyVolumes();
    void SaveSettings();
    void HandleGlobalVolumeChange(float value);
    void HandleMusicVolumeChange(float value);
    void HandleSFXVolumeChange(float value);

    Ref<Slider> sliderGlobalVolume;
    Ref<Slider> sliderMusicVolume;
    Ref<Slider> sliderSFXVolume;
    Ref<AudioSource> musicSource;

private:
    void onEnable() override;
    void onDisable() override;
    void change(float& volume, float sliderValue);
};

// On a Toggle, which is on while there is sound. Muting keeps the volumes, and the switch's state outlasts the game.
class MuteToggleController : public Component {
public:
    void OnToggleChanged(bool isSoundOn);
    void ApplyMute();
    void RestoreVolume();
    void ApplyVisualState(bool isMuted);

    Ref<Image> targetImage;
    Sprite soundOnIcon;
    Sprite soundOffIcon;
    Ref<SoundController> soundController;

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void show(bool isMuted);

    Ref<Toggle> _toggle;
};

class SliderPercents : public Component {
public:
    void ChangePercent(float value);

    Ref<Slider> slider;
    Ref<Text> percent;
    std::string units = "%";

private:
    void onEnable() override;
    void onDisable() override;
};

class SoundSetupper : public Component {
public:
    Ref<AudioSource> musicSource;
    std::vector<Ref<AudioSource>> sfxSources;

private:
    void onFirstFrame() override;
};

} // namespace kestrava
