// One record of a unit file, of the kind that its first byte tells: it is read, and what is read is written and read
// again, which must give the same.

#include <cstddef>
#include <cstdint>

#include "fuzz/support/inputs.h"
#include "platform/content/unit_format.h"

namespace wumble {
namespace {

/// Stands for every clip and picture that a clip refers to.
const ClipDefinition anyClip{.name = "Any"};
const Picture anyPicture{.name = "any"};

const unit::Links links{[](const std::string&) { return &anyClip; }, [](const std::string&) { return &anyPicture; },
                        [](std::size_t /*first*/, std::size_t count) {
                            // As many as the run asks for, up to what a unit file could hold.
                            if (count > 1000) throw unit::BadRecord("stances beyond their file");
                            return std::vector<Stance>(std::max<std::size_t>(count, 1));
                        }};

std::size_t storeStances(const std::vector<Stance>& /*run*/) {
    return 0;
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The index is written by the baker alone, so it is only read.
bool readsIndex(std::span<const std::uint8_t> bytes) {
    try {
        unit::decodeIndex(unit::parse(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A record that is read at all must be written so that it reads back the same.
template <class Decode, class Encode>
void roundTrip(std::span<const std::uint8_t> bytes, Decode decode, Encode encode) {
    std::string written;
    try {
        written = unit::pack(encode(decode(unit::parse(bytes))));
    } catch (const std::exception&) {
        return;  // Turned away, as a record that lies should be.
    }
    if (unit::pack(encode(decode(unit::parse(bytesOf(written))))) != written) __builtin_trap();
}

}  // namespace
}  // namespace wumble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wumble;
    const std::span<const std::uint8_t> input(data, size);
    const auto record = input.empty() ? input : input.subspan(1);
    switch (fuzz::kindOf(input)) {
        case fuzz::Record::index: readsIndex(record); break;
        case fuzz::Record::clip:
            roundTrip(
                record, [](const unit::Record& clip) { return unit::decodeClip(clip, links); },
                [](const ClipDefinition& clip) { return unit::encode(clip, storeStances); });
            break;
        case fuzz::Record::picture:
            roundTrip(record, unit::decodePicture, [](const Picture& picture) { return unit::encode(picture); });
            break;
    }
    return 0;
}
