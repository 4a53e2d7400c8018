// The hunt's luck. It keeps its own sequence, as the program's is reseeded by whatever plants trees.
#pragma once

#include <random>

namespace game {

class Chance {
public:
    explicit Chance(uint32_t seed) : m_Engine(seed) {}

    float Between(float least, float most) { return std::uniform_real_distribution(least, most)(m_Engine); }
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(m_Engine); }
    bool Happens(float probability) { return Between(0, 1) < probability; }
    float Heading() { return Between(0, 360); }

private:
    std::mt19937 m_Engine;
};

} // namespace game
