// Turns messages into packets and back. Numbers are little-endian; texts, lists and maps follow their 32-bit length.
#pragma once

#include "wire/messages.h"

#include <span>

namespace kestrava::wire {

Bytes encodeRequest(const Request& request);
Bytes encodeNotice(const Notice& notice);

// None unless the packet is exactly one well-formed message. Safe on any input.
std::optional<Request> decodeRequest(std::span<const std::uint8_t> packet);
std::optional<Notice> decodeNotice(std::span<const std::uint8_t> packet);

} // namespace kestrava::wire
