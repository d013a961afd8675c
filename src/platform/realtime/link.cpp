/*
 * Carries requests and notices over one ENet connection. The host name is resolved first, if need
 * be on a thread of its own; receive() then opens the connection, services it and decodes what
 * arrives, so it must be called for the connection to be made at all. Requests sent before that
 * wait encoded in `unsent`, with Hello at their head. The first failure sets `cause`, after which
 * receive() returns nothing more.
 */
#include "platform/realtime/link.h"

#include "wire/codec.h"

#include <enet/enet.h>

#include <future>
#include <thread>
#include <utility>

namespace kestrava {
namespace {

using Address = std::optional<ENetAddress>;

constexpr std::size_t maxNoticeBytes = wire::maxRequestBytes * (wire::maxPlayersInRoom + 1);
// The server gives a reason when it hangs up, which tells that apart from a line gone dead.
constexpr enet_uint32 noReasonGiven = 0;

std::future<Address> resolve(const std::string& host, std::uint16_t port) {
    std::promise<Address> promise;
    auto future = promise.get_future();
    // An address in digits is settled here, and the future is ready at once.
    if (ENetAddress address{.port = port}; enet_address_set_host_ip(&address, host.c_str()) == 0) {
        promise.set_value(address);
    } else {
        // Detached, as a lookup can be neither hurried nor called off.
        std::thread([host, address, promise = std::move(promise)]() mutable {
            promise.set_value(enet_address_set_host(&address, host.c_str()) == 0 ? Address(address) : std::nullopt);
        }).detach();
    }
    return future;
}

} // namespace

struct Link::Socket {
    // Comes from a promise and not from std::async, so destroying a Link does not wait for a
    // lookup that is still running.
    std::future<Address> address;
    enet_uint32 silenceLimit = 0;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host{nullptr, enet_host_destroy};
    ENetPeer* server = nullptr;

    void transmit(const wire::Bytes& bytes) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes over the packet only when the send succeeds; otherwise it is still ours to
        // free.
        if (enet_peer_send(server, 0, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(host.get());
    }
};

Link::Link(const RoomServiceSettings& settings) : socket(std::make_unique<Socket>()) {
    [[maybe_unused]] static const int initialised = enet_initialize();
    socket->address = resolve(settings.host, settings.port);
    socket->silenceLimit = static_cast<enet_uint32>(settings.silenceLimit.count());
    send(wire::Hello{.region = settings.region});
}

Link::~Link() {
    // Tells the server once and waits for no answer; packets still queued are dropped.
    if (socket->server) enet_peer_disconnect_now(socket->server, noReasonGiven);
}

void Link::send(const wire::Request& request) {
    if (connected)
        socket->transmit(wire::encodeRequest(request));
    else
        unsent.push_back(wire::encodeRequest(request));
}

void Link::connectOnceResolved() {
    if (!socket->address.valid() || socket->address.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() leaves the future invalid, so the check above ends every later call and the connection
    // is tried only once.
    const Address address = socket->address.get();
    if (address) socket->host.reset(enet_host_create(nullptr, 1, 1, 0, 0));
    if (socket->host) socket->server = enet_host_connect(socket->host.get(), &*address, 1, 0);
    // Reached with null after a failed lookup as well as when ENet could not make the host or the
    // peer.
    if (!socket->server) {
        cause = DisconnectCause::Unreachable;
        return;
    }
    socket->host->maximumPacketSize = maxNoticeBytes;
    enet_peer_timeout(socket->server, 0, socket->silenceLimit, socket->silenceLimit);
}

std::optional<wire::Notice> Link::receive() {
    connectOnceResolved();
    ENetEvent event;
    while (socket->server && cause == DisconnectCause::None) {
        const int result = enet_host_service(socket->host.get(), &event, 0);
        if (result == 0) break;

        if (result < 0) {
            // The device has no network.
            cause = DisconnectCause::Unreachable;
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected = true;
            for (const wire::Bytes& bytes : std::exchange(unsent, {})) socket->transmit(bytes);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // A line gone dead and a connection that never came about both end with data 0;
            // `connected` tells them apart.
            cause = event.data != noReasonGiven ? DisconnectCause::ClosedByServer
                    : connected                 ? DisconnectCause::TimedOut
                                                : DisconnectCause::Unreachable;
        } else {
            auto notice = wire::decodeNotice({event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (notice) return notice;
            cause = DisconnectCause::ProtocolError;
        }
    }
    return std::nullopt;
}

} // namespace kestrava
