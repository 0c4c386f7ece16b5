/*
 * Draws random numbers from one generator per `Random`, so the same seed and order of calls repeat
 * a run.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Application.h"

namespace engine {

struct Random::Generator {
    std::mt19937 bits;
};

Random::Random() : generator_(new Generator{std::mt19937(app().facts().randomSeed)}) {}

Random::~Random() = default;

int Random::range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: range(0, 6) gives 0 to 5. An empty
    // range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator_->bits);
}

float Random::range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(generator_->bits);
}

void Random::seed(std::uint32_t value) {
    generator_->bits.seed(value);
}

Random& rng() {
    return app().state<Random>();
}

}  // namespace engine
