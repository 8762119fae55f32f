#pragma once
#include <nlohmann/json.hpp>

// Each registered construction as the driver reports it: {"id", "status", "level", "paid", "shown"},
// "paid" mapping goods names to what is paid towards the first level, "shown" whether its visible
// object is on.
nlohmann::json ConstructionReport();
