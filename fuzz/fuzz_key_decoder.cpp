// libFuzzer target: the terminal build's key decoder over whatever bytes a terminal or a
// link may send, in pieces and with pauses between them. No crash, no hang, no read past
// the bytes; every key it gives is one the program can be handed, and nothing stays held
// once the wait for the rest of a sequence is over.
//
// Input: bytes, with 0xff followed by a byte n as a pause of n milliseconds (0xff 0xff is
// the byte 0xff itself) and 0xfe as the end of one read.
#include <cstdint>
#include <string>

#include "platform/term/key_decoder.h"
#include "requirement.h"

using namespace kolmera;

namespace {

constexpr fuzzing::Requirement require{"kolmera-fuzz-key-decoder"};

void drain(KeyQueue& keys) {
    while (!keys.empty()) {
        const Key key = keys.poll();
        require(!key.empty() && key.text().size() <= 2, "a key that is no key");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyDecoder decoder;
    KeyQueue keys;
    double now = 0;
    std::string read;
    auto hand_over = [&] {
        if (!read.empty()) decoder.take(read, now, keys);
        read.clear();
        drain(keys);
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xfe) {
            hand_over();
        } else if (data[i] == 0xff && i + 1 < size && data[i + 1] != 0xff) {
            hand_over();
            now += data[++i] / 1000.0;
            decoder.time_passes(now, keys);
            drain(keys);
        } else {
            read += static_cast<char>(data[i]);
            if (data[i] == 0xff) ++i;
        }
    }
    hand_over();
    // However the bytes ended, the wait for the rest of a sequence ends.
    const auto deadline = decoder.deadline();
    if (deadline) {
        require(*deadline <= now + KeyDecoder::sequence_wait + 1e-9, "a wait that does not end");
        decoder.time_passes(*deadline, keys);
        drain(keys);
    }
    require(!decoder.deadline(), "bytes held after the wait");
    // Every sequence on its own, whole: the key decoded uses what it says, never more.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < bytes.size();) {
        const DecodedKey decoded = decode_key(bytes.substr(at), true);
        require(decoded.length >= 1 && decoded.length <= bytes.size() - at, "a length outside the bytes");
        at += decoded.length;
    }
    return 0;
}
