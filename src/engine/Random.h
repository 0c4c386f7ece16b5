#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The game's random numbers. The seed comes from the host, so a run can be repeated.
class Random {
public:
    Random();
    ~Random();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max);
    float range(float min, float max);

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list.at(std::size_t(range(0, int(list.size()))));
    }

    void seed(std::uint32_t value);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

Random& rng();

}  // namespace engine
