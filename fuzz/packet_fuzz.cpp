// Any packet decodes as a request and as a notice, or as nothing; what decodes encodes into a packet that decodes the
// same. (Not always into the same bytes: of a key given twice in properties the last value counts.)

#include "wire/codec.h"

#include <cstdlib>

using namespace kestrava;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> packet(data, size);
    if (const auto request = wire::decodeRequest(packet)) {
        const wire::Bytes encoded = wire::encodeRequest(*request);
        const auto again = wire::decodeRequest(encoded);
        check(again && wire::encodeRequest(*again) == encoded);
    }
    if (const auto notice = wire::decodeNotice(packet)) {
        const wire::Bytes encoded = wire::encodeNotice(*notice);
        const auto again = wire::decodeNotice(encoded);
        check(again && wire::encodeNotice(*again) == encoded);
    }
    return 0;
}
