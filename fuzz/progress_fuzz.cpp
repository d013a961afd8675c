// Any bytes as a character's progress, from its file or from an opponent, and as an account's statistics, history and
// day of birth: each reads as something sound or as the fresh value, and what is written of it reads back the same.

#include "player/account_values.h"
#include "player/character_progress.h"
#include "save_files.h"

using namespace kestrava;
using namespace kestrava::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const CharacterProgress sent = CharacterProgress::Deserialize(bytes);
    check(CharacterProgress::Deserialize(CharacterProgress::Serialize(&sent)) == sent);

    startAfresh();
    put("Character00", bytes);
    CharacterProgress stored = CharacterProgress::getCharacterProgress("Character00");
    stored.SetupLevel();
    CharacterProgress::saveCharacterProgress(stored, "Character00");
    check(CharacterProgress::getCharacterProgress("Character00") == stored);

    const PlayerStats stats = readStats(bytes);
    check(readStats(writeStats(stats)) == stats);
    const std::vector<BattleResult> history = readHistory(bytes);
    check(readHistory(writeHistory(history)) == history);
    const Date birth = readDate(bytes);
    check(readDate(writeDate(birth)) == birth);
    return 0;
}
