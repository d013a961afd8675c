// Any bytes as the body of the account server's reply, read as each record that the game expects, with its names
// matched exactly or in any case: none for what is not JSON, else a record; a record written reads back.

#include "backend/api_records.h"

#include <cstdlib>

using namespace kestrava;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

template <class Record>
std::optional<Record> readBoth(std::string_view body) {
    auto exact = readRecord<Record>(body, NameMatching::Exact);
    const auto anyCase = readRecord<Record>(body, NameMatching::AnyCase);
    check(exact.has_value() == anyCase.has_value());
    return exact;
}

template <class Record>
void readAndWrite(std::string_view body) {
    if (const auto record = readBoth<Record>(body)) check(readRecord<Record>(writeRecord(*record)).has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    readBoth<ApiResponse<SignUpResponse>>(body);
    readBoth<ApiResponse<TokenPair>>(body);
    readBoth<ApiResponse<ForgotPasswordResponse>>(body);
    readBoth<ApiResponse<ConfirmEmailResponse>>(body);
    readBoth<ApiResponse<AccountInfoResponse>>(body);
    if (const auto clan = readBoth<GetClanIdResponse>(body)) {
        const int index = clan->clanIndex();
        check(index >= -1 && index <= 2);
        check(readRecord<GetClanIdResponse>(writeRecord(*clan)).has_value());
    }
    readAndWrite<PostClanIdRequest>(body);
    return 0;
}
