#pragma once

class PlayerPresenter;

// The run's player; none before the game's root and its player exist.
PlayerPresenter* CurrentPlayer();
