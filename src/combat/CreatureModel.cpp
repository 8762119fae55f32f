/*
 * Starts a creature at full health; the definition is kept by pointer and must outlive the model.
 */
#include "combat/CreatureModel.h"

#include "data/CreatureSO.h"

CreatureModel::CreatureModel(const CreatureSO& metaModel, GameConstant::Camp camp, int level)
    : Camp(camp), HP(metaModel.MaxHP), MaxHP(metaModel.MaxHP), Level(level), metaModel_(&metaModel) {}
