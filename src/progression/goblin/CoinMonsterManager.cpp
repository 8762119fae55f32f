#include "progression/goblin/CoinMonsterManager.h"

void CoinMonsterManager::Awake() {}
