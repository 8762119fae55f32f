#pragma once
#include "data/GoodsType.h"

// Books goods the player just harvested and floats "+N" with the goods icon at the player.
void CreditPlayerWithTip(GoodsType type, int num);
// Only the floating "+N" with the goods icon, over the player's head.
void ShowGoodsTipAtPlayer(GoodsType type, int num);
// The same, `drop` metres below the player's HP bar (a picked-up item's tip), or the
// player's feet when it has no bar.
void ShowGoodsTipBelowHpBar(GoodsType type, int num, float drop);
