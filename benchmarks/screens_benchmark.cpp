// How long the army's screens hold the main thread: the action and the frame that lays it out, without drawing.
// Read the medians and the maxima; the limit is 16 ms.
#include "driver/local_game.h"
#include "driver/seeded_profile.h"
#include "platform/core/background.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "repetitions.h"
#include "screens/army_controller.h"
#include "screens/character_panel.h"
#include "screens/item_window_controller.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_inventory_controller.h"
#include "shell/main_menu_panel_switcher.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <utility>

namespace {

using namespace kestrava;

// A fixed step, so the game clock moves on by the same amount however long the measured work took.
void frame() {
    stepFrame(1.f / 60);
}

// Each repetition is one action, so that the first, with nothing cached, is among those measured.
void measure(const char* name, std::function<void()> prepare, std::function<void()> action) {
    // Both callbacks are moved into the closure because the benchmark library calls it only later,
    // once measure has returned.
    const auto run = [prepare = std::move(prepare), action = std::move(action)](benchmark::State& state) {
        prepare();
        // Preparation, its leftover background work and its own frame are done before the loop,
        // where timing starts; otherwise their cost would count towards the action.
        finishBackgroundWork();
        frame();
        for ([[maybe_unused]] auto iteration : state) {
            action();
            frame();
        }
    };
    // Only aggregates are printed, so the slow first repetition would vanish into the median; the
    // added maximum keeps it visible.
    benchmark::RegisterBenchmark(name, run)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions(20))
        ->ComputeStatistics("max", [](const std::vector<double>& times) { return std::ranges::max(times); })
        ->ReportAggregatesOnly();
}

} // namespace

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    const TemporaryFolder folder;
    GameOptions options;
    options.dataFolder = folder.path();
    // The account must be in the folder before the game starts on it, since chooseNext reads the
    // account's characters.
    seedAccount(folder.path());
    const LocalGame game(options);

    // The search takes in inactive objects too: openInventory, for one, is what switches the
    // inventory on.
    const auto editor = findComponent<ArmyController>(Include::Inactive);
    const auto inventory = findComponent<UiInventoryController>(Include::Inactive);
    const Ref<MainMenuPanelSwitcher> menu = editor->menuPanelSwitcher;
    // Shared by chooseNext and OpenItemWindow, and never reset, so successive repetitions take
    // different entries. With three characters, turns 0, 1, 2, 3 pick 0, 1, 2, 0. The lists must
    // not be empty, as the remainder is taken by their size.
    std::size_t turn = 0;
    const auto chooseNext = [&] {
        const auto& owned = PlayerData::Account->AvailableCharacters;
        menu->GoToTheArmyScreen();
        editor->characterPanel->ChooseCharacter(owned[turn++ % owned.size()], PlayerType::Player);
    };
    const auto openPanel = [&] {
        chooseNext();
        editor->CharacterButtonClicked();
    };
    const auto openInventory = [&] { inventory->object().setActive(true); };

    // Going back to the main screen first gives every repetition a real opening to time.
    measure(
        "OpenArmyEditor", [&] { menu->BackToMainScreen(); }, [&] { menu->GoToTheArmyScreen(); });
    measure("SaveArmy", chooseNext, [&] { editor->SaveArmy(); });
    measure("OpenCharacterPanel", chooseNext, [&] { editor->CharacterButtonClicked(); });
    measure("OpenAchievements", openPanel,
            [&] { editor->characterPanel->object().findDescendant("Achievements page")->setActive(true); });
    measure("OpenInventory", openPanel, openInventory);
    measure("RebuildInventory", openInventory, [&] { inventory->equipmentSlots[0]->equipped.raise({}); });
    // Fetching the item list is part of the measured time.
    measure("OpenItemWindow", openInventory, [&] {
        const ItemList items = ItemsService::Instance->GetInventoryItems();
        inventory->itemWindowController->Show(items[turn++ % items.size()]);
    });
    // The registered actions refer to main's locals, so they have to run before it returns.
    benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
    std::cerr << "screens_benchmark: " << error.what() << '\n';
    return 1;
}
