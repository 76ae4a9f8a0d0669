#pragma once

namespace Kelmo {

/// As a member, it counts the living values of its holder, so that a long run can show that nothing piles up. The
/// count is the calling thread's own and outlives the application.
template <class Tag>
class Counted {
public:
    static int Alive() { return alive; }

    Counted() noexcept { ++alive; }
    Counted(const Counted& /*other*/) noexcept { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }

private:
    static inline thread_local int alive = 0;
};

} // namespace Kelmo
