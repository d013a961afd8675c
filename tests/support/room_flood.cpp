#include "support/room_flood.h"

#include "wire/codec.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <stdexcept>

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A creation costs the service's credit for a request and one for each KiB of its properties; this stays below the
// service's rate for the properties of a game.
constexpr auto retryPause = 30ms;

} // namespace

RoomFlood::RoomFlood(const std::string& from, std::uint16_t port, Plan plan)
    : host(nullptr, enet_host_destroy), plan(std::move(plan)), from(from), port(port) {
    enet_initialize();
    ENetAddress local{};
    ENetAddress server{.port = port};
    enet_address_set_host_ip(&local, from.c_str());
    enet_address_set_host_ip(&server, "127.0.0.1");
    host.reset(enet_host_create(&local, this->plan.connections, 1, 0, 0));
    if (!host) throw std::runtime_error("cannot open a socket on " + from);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
    for (int count = 0; count < this->plan.connections; ++count) enet_host_connect(host.get(), &server, 1, 0);
}

RoomFlood::~RoomFlood() = default;

int RoomFlood::refused(wire::Refusal reason) const {
    const auto found = refusals.find(reason);
    return found == refusals.end() ? 0 : found->second;
}

void RoomFlood::send(ENetPeer* peer, const wire::Request& request) {
    const wire::Bytes bytes = wire::encodeRequest(request);
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void RoomFlood::createRoom(ENetPeer* peer) {
    wire::Properties properties{{"C4", {std::string(plan.propertyBytes, 'x')}}};
    send(peer, wire::CreateRoom{fmt::format("flood {} {}", from, ++named), "customSqlLobby", plan.options,
                                std::move(properties)});
}

void RoomFlood::heard(ENetPeer* peer, const wire::Notice& notice) {
    if (std::holds_alternative<wire::Welcome>(notice) || std::holds_alternative<wire::RoomLeft>(notice)) {
        send(peer, wire::JoinLobby{"customSqlLobby"});
    } else if (std::holds_alternative<wire::LobbyJoined>(notice)) {
        createRoom(peer);
    } else if (const auto* refused = std::get_if<wire::Refused>(&notice)) {
        ++refusals[refused->reason];
        retries[peer] = Clock::now() + retryPause;
    } else if (const auto* joined = std::get_if<wire::RoomJoined>(&notice)) {
        ++made;
        // Each value is one byte on the wire, and many times that in memory.
        const wire::Values many(900);
        for (int number = 1; number <= plan.keptCalls; ++number)
            send(peer, wire::Call{number, true, "RPC_makeSimpleMove", many});
        send(peer, wire::LeaveRoom{{joined->room.name, joined->secret}, true});
    }
}

void RoomFlood::serviceFor(std::chrono::milliseconds span) {
    ENetAddress server{.port = port};
    enet_address_set_host_ip(&server, "127.0.0.1");
    const auto end = Clock::now() + span;
    // No span: what has arrived, without waiting for more.
    const enet_uint32 wait = span.count() > 0 ? 1 : 0;
    do {
        host->recalculateBandwidthLimits = 0;
        ENetEvent event;
        for (int more = enet_host_service(host.get(), &event, wait); more > 0;
             more = enet_host_check_events(host.get(), &event)) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                send(event.peer, wire::Hello{.region = "eu"});
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                ++hungUpCount;
                retries.erase(event.peer);
                enet_host_connect(host.get(), &server, 1, 0);
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const auto notice = wire::decodeNotice({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                if (notice) heard(event.peer, *notice);
            }
        }
        const auto now = Clock::now();
        for (auto retry = retries.begin(); retry != retries.end();) {
            if (retry->second > now) {
                ++retry;
                continue;
            }
            createRoom(retry->first);
            retry = retries.erase(retry);
        }
        enet_host_flush(host.get());
    } while (Clock::now() < end);
}

} // namespace kestrava
