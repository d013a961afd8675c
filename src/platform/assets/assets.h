// Assets by key and by label. A key is a file's path in the asset folder, with or without its extension.
// What has been read is kept for the process and shared.
//
// An asset type T says how it is read; read() may run on any thread, and throws when the file is broken:
//     static constexpr std::array extensions{".png"};
//     static T read(const AssetFile& file);
// or read(AssetFile&& file), to keep the file's bytes without copying them.
#pragma once

#include "platform/core/component.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace kestrava {

template <class T>
using Asset = std::shared_ptr<const T>;

// Its text names the asset and what is wrong with it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AssetFile {
    std::string key;  // without the extension
    std::string name; // the key's last part
    std::string bytes;
};

namespace detail {

struct AssetKind {
    std::type_index type;
    std::span<const char* const> extensions;
    Asset<void> (*read)(AssetFile&&);
};

template <class T>
AssetKind assetKind() {
    return {typeid(T), T::extensions,
            [](AssetFile&& file) -> Asset<void> { return std::make_shared<const T>(T::read(std::move(file))); }};
}

bool assetExists(const AssetKind& kind, const std::string& key);
Asset<void> getAsset(const AssetKind& kind, const std::string& key);
void preloadAssets(const AssetKind& kind, const std::vector<std::string>& keys);
void loadAssets(const AssetKind& kind, std::function<std::vector<std::string>()> keys, Ref<Component> owner,
                std::function<void(const std::vector<Asset<void>>&)> loaded,
                std::function<void(const AssetError&)> failed);

} // namespace detail

namespace Assets {

using Failed = std::function<void(const AssetError&)>;

// At first the folder "assets" beside the program's own folder. Changing it forgets what was read.
void setFolder(const std::string& path);
std::string folder();

// The keys under a label of data/labels.json, sorted. Throws AssetError for an unknown label.
std::vector<std::string> keysWithLabel(const std::string& label);

template <class T>
bool exists(const std::string& key) {
    return detail::assetExists(detail::assetKind<T>(), key);
}

// Reads the asset now if need be; any thread may ask. Throws AssetError.
template <class T>
Asset<T> get(const std::string& key) {
    return std::static_pointer_cast<const T>(detail::getAsset(detail::assetKind<T>(), key));
}

// Begins reading in the background, so that later calls of get() find the work done. Failures wait until then.
template <class T>
void preload(const std::vector<std::string>& keys) {
    detail::preloadAssets(detail::assetKind<T>(), keys);
}

// Reads in the background and calls back on a later frame, unless the owner is gone by then.
template <class T>
void load(const std::string& key, Ref<Component> owner, std::function<void(Asset<T>)> loaded, Failed failed = {}) {
    detail::loadAssets(
        detail::assetKind<T>(), [key] { return std::vector{key}; }, owner,
        [loaded](const auto& assets) { loaded(std::static_pointer_cast<const T>(assets.front())); }, std::move(failed));
}

template <class T>
void loadLabel(const std::string& label, Ref<Component> owner, std::function<void(std::vector<Asset<T>>)> loaded,
               Failed failed = {}) {
    const auto deliver = [loaded](const auto& assets) {
        std::vector<Asset<T>> typed;
        for (const auto& asset : assets) typed.push_back(std::static_pointer_cast<const T>(asset));
        loaded(std::move(typed));
    };
    detail::loadAssets(
        detail::assetKind<T>(), [label] { return keysWithLabel(label); }, owner, deliver, std::move(failed));
}

} // namespace Assets

// A file's text as it stands.
struct TextAsset {
    static constexpr std::array extensions{".json", ".txt"};
    static TextAsset read(const AssetFile& file) { return {file.key, file.bytes}; }

    std::string key;
    std::string text;
};

} // namespace kestrava
