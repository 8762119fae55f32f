#include "progression/arena/ArenaManager.h"

void ArenaManager::Awake() {}

void ArenaManager::Save() {}
