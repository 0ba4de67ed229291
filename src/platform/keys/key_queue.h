// Keys typed and not yet polled, oldest first. Bounded like a keyboard buffer: a key typed
// into a full queue is dropped, and the keys already waiting are kept; in a queue made to
// keep Esc, an Esc typed into it full takes the newest key's place instead, so that the keys
// waiting never hold back the end.
#pragma once

#include <array>

#include "platform/keys/key.h"

namespace kolmera {

class KeyQueue {
public:
    static constexpr int capacity = 16;

    KeyQueue() = default;
    struct KeepingEsc {};
    explicit KeyQueue(KeepingEsc) : keeps_esc_(true) {}

    // False when the queue was full and the key was dropped.
    bool push(Key key) {
        if (key.empty()) return false;
        if (count_ == capacity) {
            if (!keeps_esc_ || key != keys::esc) return false;
            --count_;
        }
        keys_[(first_ + count_) % capacity] = key;
        ++count_;
        return true;
    }
    // The oldest key, or an empty key when none waits. Never waits itself.
    Key poll() {
        if (count_ == 0) return {};
        Key key = keys_[first_];
        first_ = (first_ + 1) % capacity;
        --count_;
        return key;
    }
    bool holds(Key key) const {
        for (int i = 0; i < count_; ++i)
            if (keys_[(first_ + i) % capacity] == key) return true;
        return false;
    }
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }

private:
    std::array<Key, capacity> keys_{};
    int first_ = 0;
    int count_ = 0;
    bool keeps_esc_ = false;
};

}  // namespace kolmera
