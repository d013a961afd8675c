/*
 * Finds, reads and keeps asset files, with one shelf entry for each pair of type and bare key.
 * getAsset() finds the entry under the shelf's mutex and then reads the file under the entry's
 * own, so a slow read holds up only those who want the same asset. loadAssets() takes the same
 * path on the background pool and reports on the main thread, and preloading is such a load
 * without an owner.
 */
#include "platform/assets/assets.h"

#include "platform/assets/json_asset.h"
#include "platform/core/background.h"
#include "platform/core/faults.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// `reading` is held during the read, so a second thread asking for the same asset waits and then
// finds it filled in. A failed read leaves `asset` empty, and the next request tries again.
struct Entry {
    std::mutex reading;
    Asset<void> asset;
};

struct Shelf {
    std::mutex mutex;
    // The link leads to the running program: /opt/game/bin/game gives /opt/game/assets.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    // The type is part of the key because one file can be held in two forms, such as TextAsset and
    // JsonAsset.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Entry>> entries;
};

std::string withoutExtension(const detail::AssetKind& kind, const std::string& key) {
    for (const std::string_view extension : kind.extensions) {
        // Both spellings of a key must reach the same entry: with ".png" among the extensions,
        // "ui/a.png" and "ui/a" both give "ui/a".
        if (key.ends_with(extension)) return key.substr(0, key.size() - extension.size());
    }
    return key;
}

std::optional<fs::path> locate(const detail::AssetKind& kind, const std::string& bareKey) {
    for (const char* extension : kind.extensions) {
        const fs::path path = Assets::folder() + '/' + bareKey + extension;
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return {};
}

Asset<void> read(const detail::AssetKind& kind, const std::string& bareKey) {
    const auto path = locate(kind, bareKey);
    if (!path) {
        throw AssetError(fmt::format("the asset {}/{}{} is missing", Assets::folder(), bareKey, kind.extensions[0]));
    }
    // Whatever standard exception a reader throws becomes an AssetError with the path, the one
    // type that loadAssets() catches.
    try {
        auto bytes = readWholeFile(*path);
        if (!bytes) throw std::runtime_error("it cannot be read");
        return kind.read({bareKey, path->stem(), std::move(*bytes)});
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("the asset {} is broken: {}", path->string(), error.what()));
    }
}

} // namespace

bool detail::assetExists(const AssetKind& kind, const std::string& key) {
    return locate(kind, withoutExtension(kind, key)).has_value();
}

Asset<void> detail::getAsset(const AssetKind& kind, const std::string& key) {
    const std::string bareKey = withoutExtension(kind, key);
    // The shelf's mutex must be free again before read() runs: read() calls Assets::folder(),
    // which locks it, and a reader may ask for another asset, as Texture::read() does.
    const auto entry = [&] {
        auto& shelf = lasting<Shelf>();
        const std::lock_guard lock(shelf.mutex);
        auto& place = shelf.entries[{kind.type, bareKey}];
        if (!place) place = std::make_shared<Entry>();
        return place;
    }();
    const std::lock_guard lock(entry->reading);
    if (!entry->asset) entry->asset = read(kind, bareKey);
    return entry->asset;
}

void detail::preloadAssets(const AssetKind& kind, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // A job for each key, so that a broken asset does not keep the others from being read.
        loadAssets(kind, [key] { return std::vector{key}; }, {}, {}, {});
    }
}

void detail::loadAssets(const AssetKind& kind, std::function<std::vector<std::string>()> keys, Ref<Component> owner,
                        std::function<void(const std::vector<Asset<void>>&)> loaded, Assets::Failed failed) {
    struct Outcome {
        std::vector<Asset<void>> assets;
        std::optional<AssetError> error;
    };
    // Written by the job and read by `report` only after the job has ended, so it needs no lock.
    const auto outcome = std::make_shared<Outcome>();
    const auto work = [kind, keys = std::move(keys), outcome] {
        try {
            // keys() runs here on the pool because finding a label's keys reads files too. The
            // first failure ends the loop, and then `loaded` is not called at all.
            for (const std::string& key : keys()) outcome->assets.push_back(getAsset(kind, key));
        } catch (const AssetError& error) {
            outcome->error = error;
        }
    };
    const auto report = [outcome, loaded = std::move(loaded), failed = std::move(failed)] {
        if (!outcome->error) return loaded(outcome->assets);
        if (failed) return failed(*outcome->error);
        Log::write(Log::Level::Warning, outcome->error->what());
    };
    runInBackground(work, [owner, report] {
        if (owner) containFaults(owner.get(), report);
    });
}

void Assets::setFolder(const std::string& path) {
    auto& shelf = lasting<Shelf>();
    const std::lock_guard lock(shelf.mutex);
    shelf.folder = path;
    // Assets already handed out live on through their own shared pointers.
    shelf.entries.clear();
}

std::string Assets::folder() {
    auto& shelf = lasting<Shelf>();
    const std::lock_guard lock(shelf.mutex);
    return shelf.folder;
}

std::vector<std::string> Assets::keysWithLabel(const std::string& label) {
    const auto labels = get<JsonAsset>("data/labels");
    const auto place = labels->json.find(label);
    if (place == labels->json.end() || !place->is_string()) throw AssetError("there is no asset label " + label);

    const auto labelled = place->get<std::string>();
    std::vector<std::string> keys;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(fs::path(folder()) / labelled, error)) {
        if (file.is_regular_file()) keys.push_back(labelled + '/' + file.path().filename().string());
    }
    if (error) throw AssetError(fmt::format("the asset folder {}/{} is missing", folder(), labelled));
    // A directory is listed in no particular order.
    std::ranges::sort(keys);
    return keys;
}

} // namespace kestrava
