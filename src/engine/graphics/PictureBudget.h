#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

/// A limit on what some pictures may take decoded, together. Each takes its share when it begins
/// to decode and gives it back once it is let go, so a picture that nobody looks at costs nothing.
/// Any thread may give a share back.
class PictureBudget {
public:
    explicit PictureBudget(std::size_t bytes) : state_(std::make_shared<State>(bytes)) {}

    /// Null when `bytes` would pass what is left. The share is given back when its last copy goes.
    std::shared_ptr<const void> take(std::size_t bytes) const {
        std::size_t used = state_->used.load();
        do {
            if (bytes > state_->limit - used) return nullptr;
        } while (!state_->used.compare_exchange_weak(used, used + bytes));
        return std::make_shared<const Share>(state_, bytes);
    }

    std::size_t left() const { return state_->limit - state_->used.load(); }

private:
    struct State {
        explicit State(std::size_t bytes) : limit(bytes) {}
        const std::size_t limit;
        std::atomic<std::size_t> used = 0;
    };

    struct Share {
        Share(std::shared_ptr<State> from, std::size_t size)
            : state(std::move(from)), bytes(size) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { state->used -= bytes; }

        std::shared_ptr<State> state;
        std::size_t bytes;
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
