// How long a move takes from one player to the other through one server process, while every room relays a move a
// second: from just before the sender hands it to the library until the opponent's side has decoded it. The players
// share a socket for each side, so the time includes this program's own work for all of them.
//
// And how long two players take to meet while one other address makes rooms as fast as the service takes them, and
// leaves each with its seat kept, with or without kept calls in each; and how much memory the server then holds.
#include "repetitions.h"
#include "support/local_server.h"
#include "support/room_flood.h"
#include "wire/codec.h"

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int secondsOfPlay = 10;

// One side of every room: the peer with index i sits in room i.
class Side {
public:
    Side(int rooms, std::uint16_t port) : host(enet_host_create(nullptr, rooms, 1, 0, 0), enet_host_destroy) {
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
        enet_address_set_host_ip(&server, "127.0.0.1");
        server.port = port;
    }

    void connect() { enet_host_connect(host.get(), &server, 1, 0); }
    int socket() const { return host->socket; }

    void send(int room, const wire::Request& request) {
        const wire::Bytes bytes = wire::encodeRequest(request);
        enet_peer_send(&host->peers[room], 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void service(const std::function<void(int room, const wire::Notice&)>& heard) {
        // A player's own host has one peer, to which the library's note on bandwidth after connecting is one packet.
        // Here it would be a thousand in one burst, which no real set of players sends.
        host->recalculateBandwidthLimits = 0;
        ENetEvent event;
        for (int more = enet_host_service(host.get(), &event, 0); more > 0;
             more = enet_host_check_events(host.get(), &event)) {
            const int room = event.peer->incomingPeerID;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) throw std::runtime_error("a player lost the line");
            if (event.type == ENET_EVENT_TYPE_CONNECT) send(room, wire::Hello{});
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            heard(room, wire::decodeNotice({event.packet->data, event.packet->dataLength}).value());
            enet_packet_destroy(event.packet);
        }
        enet_host_flush(host.get());
    }

private:
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host;
    ENetAddress server{};
};

// Somebody who connects and hangs up again every second, as players come and go on a server in use.
class Passer {
public:
    explicit Passer(std::uint16_t port) : host(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy) {
        enet_address_set_host_ip(&server, "127.0.0.1");
        server.port = port;
    }

    void service() {
        if (const auto now = Clock::now(); now >= nextVisit) {
            nextVisit = now + 1s;
            if (host->peers[0].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(&host->peers[0], 0);
            enet_host_connect(host.get(), &server, 1, 0);
        }
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }

private:
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host;
    ENetAddress server{};
    Clock::time_point nextVisit;
};

class Tournament {
public:
    explicit Tournament(int rooms)
        : rooms(rooms), sides{{rooms, server.roomsPort()}, {rooms, server.roomsPort()}}, passer(server.roomsPort()) {
        seat(sides[0], [](const std::string& name) { return wire::CreateRoom{name, "lobby"}; });
        seat(sides[1], [](const std::string& name) { return wire::JoinRoom{name}; });
    }

    // Returns each move's relay time in milliseconds, sorted. The rooms take turns, evenly spread over each second,
    // while somebody else comes and goes.
    std::vector<double> play() {
        const int total = rooms * secondsOfPlay;
        std::vector<Clock::time_point> sentAt;
        std::vector<double> times;
        const auto heard = [&](int, const wire::Notice& notice) {
            if (const auto* call = std::get_if<wire::CallRelayed>(&notice))
                times.push_back((Clock::now() - sentAt[*call->arguments.back().as<std::int32_t>()]) / 1.0ms);
        };
        for (const auto start = Clock::now(); std::ssize(times) < total; service(heard)) {
            passer.service();
            const int due = std::min(total, static_cast<int>((Clock::now() - start) / 1.0s * rooms) + 1);
            for (int move = static_cast<int>(sentAt.size()); move < due; ++move) {
                wire::Values arguments(7, {std::uint8_t{12}});
                arguments.push_back({move});
                sentAt.push_back(Clock::now());
                sides[move / rooms % 2].send(move % rooms, wire::Call{move + 1, true, "RPC_makeSimpleMove", arguments});
            }
        }
        std::ranges::sort(times);
        return times;
    }

private:
    void seat(Side& side, const std::function<wire::Request(const std::string&)>& request) {
        int seated = 0;
        const auto heard = [&](int room, const wire::Notice& notice) {
            if (std::holds_alternative<wire::Welcome>(notice)) side.send(room, request(std::to_string(room)));
            if (std::holds_alternative<wire::Refused>(notice)) throw std::runtime_error("a seat was refused");
            if (std::holds_alternative<wire::RoomJoined>(notice)) ++seated;
        };
        for (int connected = 0; seated < rooms; service(heard)) {
            if (connected == rooms) continue;
            side.connect();
            ++connected;
        }
    }

    void service(const std::function<void(int room, const wire::Notice&)>& heard) {
        for (Side& side : sides) side.service(heard);
        pollfd sockets[] = {{sides[0].socket(), POLLIN}, {sides[1].socket(), POLLIN}};
        poll(sockets, 2, 1);
    }

    // All the players come from one address.
    LocalServer server{{"--connections-per-address", "4095"}};
    int rooms;
    Side sides[2];
    Passer passer;
};

void relayMoves(benchmark::State& state) {
    enet_initialize();
    Tournament tournament(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<double> times = tournament.play();
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[times.size() * 99 / 100];
        state.counters["worst_ms"] = times.back();
    }
}

BENCHMARK(relayMoves)
    ->ArgName("rooms")
    ->Arg(1000)
    ->Iterations(1)
    ->Repetitions(repetitions(3))
    ->Unit(benchmark::kSecond);

// A room as the game makes it for the beach on the clock "Bullet 5", by a player of the given clan.
wire::RoomOptions gameRoom(std::int32_t clan) {
    return {.playerTimeToLive = wire::unlimited,
            .emptyRoomTimeToLive = wire::unlimited,
            .properties = {{"C0", {std::int32_t{1}}}, {"C1", {clan}}, {"C6", {std::int32_t{1}}}},
            .lobbyKeys = {"C1", "C0", "C6"}};
}

// A player who searches as the game does: lists the lobby, joins the first room of another clan or makes one, and
// starts again a second after a refusal.
class Searcher {
public:
    Searcher(std::uint16_t port, std::int32_t clan)
        : host(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy), clan(clan) {
        ENetAddress server{.port = port};
        enet_address_set_host_ip(&server, "127.0.0.1");
        peer = enet_host_connect(host.get(), &server, 1, 0);
    }

    // The room it sits in with another player, if any.
    const std::optional<std::string>& room() const { return matchRoom; }
    bool lostTheLine() const { return lineLost; }

    void service() {
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) send(wire::Hello{.region = "eu"});
            // It does not meet anybody then.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) lineLost = true;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            heard(wire::decodeNotice({event.packet->data, event.packet->dataLength}).value());
            enet_packet_destroy(event.packet);
        }
        if (retryAt && Clock::now() >= *retryAt) {
            retryAt.reset();
            send(wire::ListRooms{"C0 = 1 AND C6 = 1"});
        }
        enet_host_flush(host.get());
    }

private:
    void send(const wire::Request& request) {
        const wire::Bytes bytes = wire::encodeRequest(request);
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void heard(const wire::Notice& notice) {
        if (std::holds_alternative<wire::Welcome>(notice)) send(wire::JoinLobby{"customSqlLobby"});
        if (std::holds_alternative<wire::LobbyJoined>(notice)) send(wire::ListRooms{"C0 = 1 AND C6 = 1"});
        if (const auto* list = std::get_if<wire::RoomList>(&notice)) {
            const auto other = std::ranges::find_if(list->rooms, [&](const wire::RoomListing& room) {
                return room.properties.at("C1") != wire::Value{clan};
            });
            if (other != list->rooms.end())
                send(wire::JoinRoom{other->name});
            else
                send(wire::CreateRoom{"searcher " + std::to_string(clan), "customSqlLobby", gameRoom(clan)});
        }
        if (std::holds_alternative<wire::Refused>(notice)) retryAt = Clock::now() + 1s;
        if (const auto* joined = std::get_if<wire::RoomJoined>(&notice)) {
            roomName = joined->room.name;
            ticket = {joined->room.name, joined->secret};
            if (joined->room.players.size() == 2) matchRoom = roomName;
        }
        if (std::holds_alternative<wire::PlayerEntered>(notice)) matchRoom = roomName;
        if (std::holds_alternative<wire::PlayerLeft>(notice)) {
            // A room of the flood, left just after it was joined: search on.
            matchRoom.reset();
            send(wire::LeaveRoom{ticket});
            send(wire::JoinLobby{"customSqlLobby"});
        }
    }

    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host;
    ENetPeer* peer = nullptr;
    std::int32_t clan;
    std::string roomName;
    wire::SeatTicket ticket;
    std::optional<std::string> matchRoom;
    std::optional<Clock::time_point> retryAt;
    bool lineLost = false;
};

// The memory that the process holds now ("VmRSS"), or the most it has held ("VmHWM"), in MB.
double memory(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

// Each address's connections make rooms for 20 s before two players search, and go on while they do: one address's
// 64, or eight of each of 64 addresses, whose shares together reach what the whole service holds.
void meetUnderRoomFlood(benchmark::State& state) {
    enet_initialize();
    const int addresses = static_cast<int>(state.range(1));
    const auto serviceAll = [](std::vector<std::unique_ptr<RoomFlood>>& floods, std::chrono::milliseconds span) {
        const auto end = Clock::now() + span;
        do {
            for (auto& flood : floods) flood->serviceFor(0ms);
            std::this_thread::sleep_for(200us);
        } while (Clock::now() < end);
    };
    for ([[maybe_unused]] auto iteration : state) {
        const LocalServer server;
        state.counters["server_alone_MB"] = memory(server.pid(), "VmRSS");
        std::vector<std::unique_ptr<RoomFlood>> floods;
        for (int address = 0; address < addresses; ++address) {
            const RoomFlood::Plan plan{.connections = addresses == 1 ? 64 : 8,
                                       .options = gameRoom(1),
                                       .keptCalls = static_cast<int>(state.range(0))};
            floods.push_back(
                std::make_unique<RoomFlood>(fmt::format("127.0.2.{}", 1 + address), server.roomsPort(), plan));
        }
        serviceAll(floods, 20s);
        Searcher first(server.roomsPort(), 0);
        Searcher second(server.roomsPort(), 2);
        const auto start = Clock::now();
        while ((!first.room() || first.room() != second.room()) && !first.lostTheLine() && !second.lostTheLine() &&
               Clock::now() - start < 120s) {
            serviceAll(floods, 1ms);
            first.service();
            second.service();
        }
        state.counters["meet_s"] = first.room() && first.room() == second.room() ? (Clock::now() - start) / 1.0s : -1;
        state.counters["searchers_lost"] = first.lostTheLine() + second.lostTheLine();
        serviceAll(floods, 5s);
        const auto sum = [&](const std::function<int(const RoomFlood&)>& count) {
            int total = 0;
            for (const auto& flood : floods) total += count(*flood);
            return total;
        };
        state.counters["rooms_made"] = sum(&RoomFlood::roomsMade);
        state.counters["refused_address_full"] =
            sum([](const RoomFlood& flood) { return flood.refused(wire::Refusal::AddressFull); });
        state.counters["refused_service_full"] =
            sum([](const RoomFlood& flood) { return flood.refused(wire::Refusal::ServiceFull); });
        state.counters["flood_hung_up"] = sum(&RoomFlood::hungUp);
        state.counters["server_MB"] = memory(server.pid(), "VmRSS");
        state.counters["server_peak_MB"] = memory(server.pid(), "VmHWM");
    }
}

BENCHMARK(meetUnderRoomFlood)
    ->ArgNames({"kept_calls_a_room", "addresses"})
    ->Args({0, 1})
    ->Args({250, 1})
    ->Args({250, 64})
    ->Iterations(1)
    ->Repetitions(repetitions(3))
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrava
