// libFuzzer target: the program run on a key sequence and clock readings made from the
// input, every rule of the soak checked at every pause. A broken rule aborts, so libFuzzer
// keeps the input that broke it.
//
// Input: one byte whose low bit picks the second build and whose other bits pick the start
// clock (noon, or one of 127 readings across the day and just before midnight), then one
// operation a byte:
//   00-7f  type that character                 80-8f  type an extended key of a table
//   90 xx  type extended scan code xx          91 xx  type character xx
//   92-9f xx  press key xx of the table again and again, 25 to 350 times, one a poll
//   a0-bf  play (n + 1)^2 * 8 pauses            c0-cf  play to the next pause of a kind
//   d0-df  step the clock by an amount of a table at each wait
//   e0 xxxxxxxx  read the clock as these float bits from now on (NaN, infinite, negative)
//   e1 xxxxxx  set the clock to these hundredths (modulo a day)
//   e2-ff  play one pause
// The program plays at most `most_pauses` pauses for one input.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "checked_program.h"
#include "repeated_keys.h"
#include "requirement.h"
#include "platform/time/random_source.h"

using namespace kolmera;

namespace {

constexpr long most_pauses = 25000;
constexpr fuzzing::Requirement require{"kolmera-fuzz"};

// A clock that reads whatever the input made it: seconds since midnight stepped at each
// wait, or raw float bits that no real clock would give.
class InputClock final : public Clock {
public:
    float now() override {
        if (raw_) return raw_reading_;
        return clock_reading_after(seconds_, 0);
    }
    void set_hundredths(std::uint32_t hundredths) {
        raw_ = false;
        seconds_ = (hundredths % 8640000u) / 100.0;
    }
    void set_raw(float reading) { raw_ = true, raw_reading_ = reading; }
    void step(double seconds) {
        if (raw_) return;
        seconds_ = std::fmod(seconds_ + seconds, double{seconds_per_day});
        if (seconds_ < 0) seconds_ += seconds_per_day;
    }

private:
    double seconds_ = 0;
    bool raw_ = false;
    float raw_reading_ = 0;
};

constexpr Key extended_keys[16] = {
    keys::left,   keys::right,  keys::up,     keys::down,   keys::home,
    keys::end,    keys::page_up, keys::page_down, keys::insert, keys::del,
    keys::function_key(1), keys::function_key(10), keys::function_key(11),
    keys::function_key(12), Key::extended('\0'), Key::extended('\xff'),
};

constexpr double clock_steps[16] = {
    0, 0.01, 1.0 / clock_ticks_per_second, 0.25, 0.49, 0.5, 0.51, 1,
    10, 3600, 43200, 86399.99, -1.0 / clock_ticks_per_second, -1, -86400, 1e9,
};

// Noon for 0; readings across the day for 1 to 95; the last second before midnight for
// 96 to 127, so that the intro's half seconds run across it.
std::uint32_t start_hundredths(int pick) {
    if (pick == 0) return 4320000;
    if (pick < 96) return static_cast<std::uint32_t>(pick) * 90901u;
    return 8640000u - static_cast<std::uint32_t>(128 - pick) * 3u;
}

class Run {
public:
    Run(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    void play() {
        const std::uint8_t header = byte();
        BuildRandom random((header & 1) ? BuildKind::second : BuildKind::first);
        clock_.set_hundredths(start_hundredths(header >> 1));
        soak::CheckedProgram program(clock_, random, 16);
        program_ = &program;
        while (at_ < size_ && !over()) operation(byte());
        require(program.failure().empty(), "rule broken " + program.failure());
    }

private:
    bool over() const { return program_->ended() || pauses_ >= most_pauses; }

    void operation(std::uint8_t op) {
        KeyQueue& keys = program_->machine().keys;
        if (op < 0x80) keys.push(Key(static_cast<char>(op)));
        else if (op < 0x90) keys.push(extended_keys[op - 0x80]);
        else if (op == 0x90) keys.push(Key::extended(static_cast<char>(byte())));
        else if (op == 0x91) keys.push(Key(static_cast<char>(byte())));
        else if (op < 0xa0) press_again_and_again(fuzzing::repeated_keys[byte() % 16], 25L * (op - 0x91));
        else if (op < 0xc0) play_pauses(8L * (op - 0x9f) * (op - 0x9f));
        else if (op < 0xd0) play_to(static_cast<Pause>(1 + (op - 0xc0) % 5));
        else if (op < 0xe0) clock_step_ = clock_steps[op - 0xd0];
        else if (op == 0xe0) {
            const std::uint32_t bits = word(4);
            float reading;
            std::memcpy(&reading, &bits, sizeof reading);
            clock_.set_raw(reading);
        } else if (op == 0xe1) clock_.set_hundredths(word(3));
        else play_pauses(1);
    }

    Pause step() {
        const Pause pause = program_->step();
        ++pauses_;
        if (pause == Pause::wait) clock_.step(clock_step_);
        return pause;
    }
    void play_pauses(long n) {
        for (long i = 0; i < n && !over(); ++i) step();
    }
    void play_to(Pause wanted) {
        while (!over() && step() != wanted) {}
    }
    void press_again_and_again(Key key, long presses) {
        KeyQueue& keys = program_->machine().keys;
        while (presses > 0 && !over()) {
            if (keys.empty()) keys.push(key), --presses;
            step();
        }
    }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
        return value;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    InputClock clock_;
    double clock_step_ = 1.0 / clock_ticks_per_second;  // one tick, as the real clock moves
    soak::CheckedProgram* program_ = nullptr;
    long pauses_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(data, size).play();
    return 0;
}
