#pragma once

#include <random>

namespace Kelmo {

/// The player's own random numbers, which leave the game's alone. A seed gives the same ones everywhere.
class Dice {
public:
    explicit Dice(uint64_t seed) : engine(seed) {}

    uint64_t Roll() { return engine(); }
    int Below(int limit) { return static_cast<int>(Roll() % static_cast<uint64_t>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class List>
    auto AnyOf(const List& list) {
        return list[Roll() % list.size()];
    }

private:
    std::mt19937_64 engine;
};

} // namespace Kelmo
