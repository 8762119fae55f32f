#pragma once
#include <nlohmann/json.hpp>

namespace app {
class Game;
}

namespace drive {

// What the `state` command answers: the scene, the clock, the player, goods, the quest,
// open dialogs, enemies, constructions and the errors logged so far.
nlohmann::json StateReport(app::Game& game);

}  // namespace drive
