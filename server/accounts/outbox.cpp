/*
 * Writes each letter whole into a file of its own and, if asked to, echoes its code on the
 * terminal once that file is in place.
 */
#include "accounts/outbox.h"

#include "accounts/whole_file.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace kestrava::server {

Outbox::Outbox(std::filesystem::path folder, bool showsOnTerminal)
    : folder(std::move(folder)), showsOnTerminal(showsOnTerminal) {
    std::filesystem::create_directories(this->folder);
}

void Outbox::post(const Letter& letter) {
    const auto time = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    // The count tells letters of the same millisecond apart, and its padding keeps them in order:
    // 000009 sorts before 000010.
    writeWholeFile(folder / fmt::format("{}-{:06}.txt", time, ++letterCount),
                   fmt::format("To: {}\nSubject: {}\n\n{}\n{}", letter.to, letter.subject, letter.code,
                               letter.note.empty() ? "" : letter.note + "\n"));
    if (showsOnTerminal) {
        std::puts(fmt::format("Mail for {}. {}: {}", letter.to, letter.subject, letter.code).c_str());
        std::fflush(stdout);
    }
}

} // namespace kestrava::server
