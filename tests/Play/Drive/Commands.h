#pragma once

#include "Play/Player/Monkey.h"

#include <nlohmann/json_fwd.hpp>

#include <span>

namespace Kelmo {

/// The command language of kelmo-drive. Its positions are screen units from the top left.
class Commands {
public:
    using Answer = nlohmann::ordered_json;

    explicit Commands(Driver& driver)
        : driver(driver), player(driver), monkey(player, driver, AppInfo::Current().seed) {}

    /// Carries out one line and adds what it has to tell to the answer. A failure throws.
    void Run(std::string_view line, Answer& answer);

private:
    void Tap(std::string_view arguments);
    void Finger(TouchPhase phase, Vec2 position);

    Driver& driver;
    Player player;
    Monkey monkey;
    Vec2 fingerPosition{};
};

} // namespace Kelmo
