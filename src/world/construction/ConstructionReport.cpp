/*
 * Builds a JSON array with an entry for each registered construction that has an item model.
 * Without a GameCenter the array is empty, so a caller gets a list either way.
 */
#include "world/construction/ConstructionReport.h"

#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "data/ConstructionItemModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

nlohmann::json ConstructionReport() {
  nlohmann::json list = nlohmann::json::array();
  if (!GameCenter::IsNotNull()) return list;
  for (const Construction* construction :
       GameCenter::Instance()->GetConstructionManager().AllConstructions()) {
    const ConstructionItemModel* model = construction->ItemModel();
    // A construction without a model is left out, so the list can be shorter than the set of
    // registered constructions.
    if (!model) continue;
    nlohmann::json paid = nlohmann::json::object();
    // Both the restriction model and its cost table may be absent; "paid" then stays an empty
    // object rather than null.
    if (model->RestrictionModel && model->RestrictionModel->CostGoodTypeDict)
      for (const auto& [type, count] : *model->RestrictionModel->CostGoodTypeDict)
        paid[std::string(GoodsTypeName(type))] = count;
    engine::Object* shown = construction->CurConstructionObj();
    // The look standing there: the model of its first renderer.
    std::vector<engine::MeshRenderer*> renderers;
    // With no visible object the renderer list stays empty, so "look" becomes an empty text and
    // "shown" is false.
    if (shown) shown->CollectInChildren(renderers, true);
    list.push_back({{"id", construction->ConsID()},
                    {"status", boost::describe::enum_to_string(model->CurrentConsStatus(), "")},
                    {"level", model->CurrentLevel()},
                    {"paid", paid},
                    {"shown", shown && shown->ActiveInHierarchy()},
                    {"look", renderers.empty() ? std::string() : renderers.front()->model}});
  }
  return list;
}
