#pragma once

class QuestsManager;

// The run's quest chain; none before the game's root exists.
QuestsManager* CurrentQuests();
