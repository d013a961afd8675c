/*
 * Writer and Reader are mirror images: each kind of value has a write and a read that must agree
 * byte for byte. A message is a variant, so its index goes first, and the overloads then call each
 * other down through fields() to single bytes. Reader throws Malformed at the first thing that
 * cannot be right, and decode turns that into an empty result.
 */
#include "wire/codec.h"

#include <utility>

namespace kestrava::wire {
namespace {

// The sum over all lists and maps of one message, nested ones included. For a notice it comes to
// 8192 * 9 = 73728.
constexpr std::size_t maxElementsInRequest = 8192;
// A notice may carry what every player of a room has sent.
constexpr std::size_t maxElementsInNotice = maxElementsInRequest * (maxPlayersInRoom + 1);

template <class T>
concept Record = requires(T record) {
    record.fields();
};

// Takes in bool and one-byte enums, which travel as a single byte.
template <class T>
concept Octet = sizeof(T) == 1 && (std::is_integral_v<T> || std::is_enum_v<T>);

template <class T>
concept Blob = std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>;

class Writer {
public:
    Bytes packet;

    // Nothing to write: the index of the variant that holds it already tells.
    void write(None) {}
    void write(Octet auto octet) { packet.push_back(static_cast<std::uint8_t>(octet)); }
    void write(const Value& value) { write(value.content); }

    void write(std::int32_t number) {
        // Lowest byte first: 300 becomes 2C 01 00 00, and -1 becomes four times FF.
        for (int shift = 0; shift < 32; shift += 8) write(static_cast<std::uint8_t>(number >> shift));
    }

    void write(const CustomValue& value) {
        write(value.code);
        write(value.bytes);
    }

    void write(const Blob auto& blob) {
        writeLength(blob.size());
        packet.insert(packet.end(), blob.begin(), blob.end());
    }

    template <class T>
    requires(!Octet<T>) void write(const std::vector<T>& list) {
        writeLength(list.size());
        for (const T& element : list) write(element);
    }

    void write(const Properties& properties) {
        writeLength(properties.size());
        for (const auto& [key, value] : properties) {
            write(key);
            write(value);
        }
    }

    template <class... T>
    void write(const std::variant<T...>& choice) {
        // The index is part of the protocol: in Request, Hello is 0 and Call is 8. Reordering the
        // alternatives changes what packets mean.
        write(static_cast<std::uint8_t>(choice.index()));
        std::visit([&](const auto& chosen) { write(chosen); }, choice);
    }

    void write(const Record auto& record) {
        // The comma fold runs from left to right, which gives the fields their order on the wire.
        std::apply([&](const auto&... field) { (write(field), ...); }, record.fields());
    }

private:
    void writeLength(std::size_t length) { write(static_cast<std::int32_t>(length)); }
};

struct Malformed {};

class Reader {
public:
    // The reader only views the packet, whose bytes must stay in place while it reads.
    Reader(std::span<const std::uint8_t> packet, std::size_t maxElements) : rest(packet), elementsLeft(maxElements) {}

    bool isAtEnd() const { return rest.empty(); }

    void read(None&) {}

    template <Octet T>
    void read(T& octet) {
        octet = static_cast<T>(take(1)[0]);
    }

    void read(std::int32_t& number) {
        const auto bytes = take(4);
        number = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    }

    // A value on its own is at depth 1 and a value inside it at 2; a third level is refused.
    void read(Value& value) {
        // A list's elements are the deepest values there are, which keeps the stack safe.
        if (++valueDepth > 2) throw Malformed{};
        read(value.content);
        // A throw skips this, which does not matter, as decode then gives up the reader.
        --valueDepth;
    }

    void read(CustomValue& value) {
        read(value.code);
        read(value.bytes);
    }

    void read(Blob auto& blob) {
        // The length is checked against the bytes left before the blob grows, so a false one costs
        // no memory.
        const auto bytes = take(readLength());
        blob.assign(bytes.begin(), bytes.end());
    }

    template <class T>
    requires(!Octet<T>) void read(std::vector<T>& list) {
        for (std::size_t left = readElementCount(); left > 0; --left) read(list.emplace_back());
    }

    void read(Properties& properties) {
        for (std::size_t left = readElementCount(); left > 0; --left) {
            std::string key;
            read(key);
            // A key that comes twice lands in the same entry, and the later value stands.
            read(properties[key]);
        }
    }

    template <class... T>
    void read(std::variant<T...>& choice) {
        const std::size_t chosen = take(1)[0];
        std::size_t index = 0;
        // Counts through the alternatives until the index fits: for 2 it passes two, makes the
        // third, reads into it and stops. An index past the last one matches nothing.
        const bool known = ((index++ == chosen && (read(choice.template emplace<T>()), true)) || ...);
        if (!known) throw Malformed{};
    }

    void read(Record auto& record) {
        std::apply([&](auto&... field) { (read(field), ...); }, record.fields());
    }

private:
    std::span<const std::uint8_t> take(std::size_t count) {
        if (count > rest.size()) throw Malformed{};
        // The exchange yields the old view and moves `rest` on: with 10 bytes left, taking 4
        // returns those and leaves 6.
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    std::size_t readLength() {
        std::int32_t length = 0;
        read(length);
        // A negative length becomes a huge one, -1 being 4294967295, which the callers' bounds
        // then refuse.
        return static_cast<std::uint32_t>(length);
    }

    // An element can be one byte on the wire and fifty in memory, so their number has a bound of its own.
    std::size_t readElementCount() {
        const std::size_t count = readLength();
        if (count > elementsLeft) throw Malformed{};
        // Never given back: after a list of 5000 in a request, 3192 are left, and a second list of
        // 5000 is refused.
        elementsLeft -= count;
        return count;
    }

    std::span<const std::uint8_t> rest;
    std::size_t elementsLeft;
    int valueDepth = 0;
};

template <class Message>
Bytes encode(const Message& message) {
    Writer writer;
    writer.write(message);
    // A member is not moved out by a plain return, so the move spares a copy of the packet.
    return std::move(writer.packet);
}

template <class Message>
std::optional<Message> decode(std::span<const std::uint8_t> packet, std::size_t maxElements) {
    Reader reader(packet, maxElements);
    Message message;
    try {
        reader.read(message);
    } catch (const Malformed&) {
        return std::nullopt;
    }
    // Bytes left over mean that the packet is not exactly one message.
    if (!reader.isAtEnd()) return std::nullopt;
    return message;
}

} // namespace

Bytes encodeRequest(const Request& request) {
    return encode(request);
}

Bytes encodeNotice(const Notice& notice) {
    return encode(notice);
}

std::optional<Request> decodeRequest(std::span<const std::uint8_t> packet) {
    return decode<Request>(packet, maxElementsInRequest);
}

std::optional<Notice> decodeNotice(std::span<const std::uint8_t> packet) {
    return decode<Notice>(packet, maxElementsInNotice);
}

} // namespace kestrava::wire
