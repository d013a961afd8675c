/*
 * Turns the backend's records into JSON and back. One describe() for each record lists its members
 * by name, and both directions run through it: writeRecord copies each member into an object,
 * while RecordReader looks up each name and fills the member by its type. Reading is lenient: what
 * is absent or of the wrong type keeps its default, and only text that is not JSON yields no
 * record.
 */
#include "backend/api_records.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace kestrava {
namespace {

using Json = nlohmann::ordered_json;

// Copying a JSON value recurses, so a reply nested beyond all sense is cut short.
constexpr int maxDepth = 16;

// Each record's members, by name and in order.

void describe(SignUpResponse&, auto) {}
// A record without members still needs its describe(), or reading it would not compile.
void describe(ForgotPasswordResponse&, auto) {}
void describe(ConfirmEmailResponse&, auto) {}

void describe(ApiError& record, auto member) {
    member("message", record.message);
}

// The result is optional and the errors are a list, so reading them leads back into RecordReader
// for the inner records.
template <class T>
void describe(ApiResponse<T>& record, auto member) {
    member("result", record.result);
    member("success", record.success);
    member("message", record.message);
    member("errors", record.errors);
}

void describe(SignUpRequest& record, auto member) {
    member("email", record.email);
    member("password", record.password);
    member("username", record.username);
}

void describe(SignInRequest& record, auto member) {
    member("email", record.email);
    member("password", record.password);
}

void describe(TokenPair& record, auto member) {
    member("accessToken", record.accessToken);
    member("refreshToken", record.refreshToken);
}

void describe(ForgotPasswordRequest& record, auto member) {
    member("email", record.email);
}

void describe(ConfirmEmailRequest& record, auto member) {
    member("email", record.email);
    member("token", record.token);
}

void describe(AccountInfoResponse& record, auto member) {
    member("id", record.id);
    member("username", record.username);
    member("email", record.email);
    member("clanId", record.clanId);
}

void describe(GetClanIdResponse& record, auto member) {
    member("id", record.id);
    member("userId", record.userId);
    member("clan", record.clan);
}

void describe(PostClanIdRequest& record, auto member) {
    member("userId", record.userId);
    member("clan", record.clan);
}

// The overload is chosen by the member's type. A type without one of its own falls to the last
// template and so needs a describe() declared above.
struct RecordReader {
    NameMatching names;

    void read(const Json& json, std::string& text) const {
        if (json.is_string()) text = json.get<std::string>();
    }

    void read(const Json& json, bool& flag) const {
        if (json.is_boolean()) flag = json.get<bool>();
    }

    void read(const Json& json, int& number) const {
        // A fraction such as 1.5, or 3000000000, which does not fit an int, leaves the number as
        // it was.
        if (json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>())) number = json.get<int>();
    }

    template <class T>
    void read(const Json& json, std::optional<T>& record) const {
        // An empty object still makes a record, filled with defaults; null makes none, which
        // EnvelopedOperation treats as a failure.
        if (json.is_object()) read(json, record.emplace());
    }

    template <class T>
    void read(const Json& json, std::vector<T>& list) const {
        if (!json.is_array()) return;
        // An element of the wrong type still takes a place, with default values: [1, {"message":
        // "x"}] gives two errors, the first of them blank.
        for (const Json& element : json) read(element, list.emplace_back());
    }

    template <class Record>
    void read(const Json& json, Record& record) const {
        if (!json.is_object()) return;
        describe(record, [&](std::string_view name, auto& member) {
            for (const auto& item : json.items()) {
                // The first key that matches wins; the return ends the search for this member
                // only.
                if (matches(item.key(), name)) return read(item.value(), member);
            }
        });
    }

    bool matches(std::string_view key, std::string_view name) const {
        // Takes an unsigned char because tolower is undefined for negative values, which a plain
        // char may hold.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return names == NameMatching::Exact ? key == name : std::ranges::equal(key, name, {}, lower, lower);
    }
};

} // namespace

int clanIndexOrNone(int index) {
    return index >= 0 && index <= 2 ? index : -1;
}

int GetClanIdResponse::clanIndex() const {
    int index = -1;
    const char* end = clan.data() + clan.size();
    // The whole text must be a number: "2" gives 2, but "2x" stops early and gives -1. Empty text
    // and a number too large for an int leave the index at its initial -1.
    return std::from_chars(clan.data(), end, index).ptr == end ? clanIndexOrNone(index) : -1;
}

template <class Record>
std::string writeRecord(const Record& record) {
    // describe() takes its record by non-const reference because reading uses it as well, so
    // writing works on a copy.
    Record described = record;
    Json json = Json::object();
    describe(described, [&](const char* name, const auto& member) { json[name] = member; });
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> readRecord(std::string_view text, NameMatching names) {
    // Values nested deeper than the limit are left out while the rest is kept. The last argument
    // turns a syntax error into a discarded value in place of an exception.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= maxDepth; };
    const Json json = Json::parse(text, isShallow, false);
    if (json.is_discarded()) return std::nullopt;
    Record record;
    // Valid JSON of another shape, such as [], still returns a record, with all its defaults.
    RecordReader{names}.read(json, record);
    return record;
}

// The template bodies are in this file, so each record written elsewhere needs its line here, or
// the program does not link.
template std::string writeRecord(const SignUpRequest&);
template std::string writeRecord(const SignInRequest&);
template std::string writeRecord(const TokenPair&);
template std::string writeRecord(const ForgotPasswordRequest&);
template std::string writeRecord(const ConfirmEmailRequest&);
template std::string writeRecord(const GetClanIdResponse&);
template std::string writeRecord(const PostClanIdRequest&);

// These results come inside an envelope; the clan records below are read bare.
template std::optional<ApiResponse<SignUpResponse>> readRecord(std::string_view, NameMatching);
template std::optional<ApiResponse<TokenPair>> readRecord(std::string_view, NameMatching);
template std::optional<ApiResponse<ForgotPasswordResponse>> readRecord(std::string_view, NameMatching);
template std::optional<ApiResponse<ConfirmEmailResponse>> readRecord(std::string_view, NameMatching);
template std::optional<ApiResponse<AccountInfoResponse>> readRecord(std::string_view, NameMatching);
template std::optional<GetClanIdResponse> readRecord(std::string_view, NameMatching);
template std::optional<PostClanIdRequest> readRecord(std::string_view, NameMatching);

} // namespace kestrava
