/*
 * Turns three JSON documents, for shape, sites and scatter, into one IslandData. Load fetches them
 * and Parse runs ReadShape, ReadSites and ReadScatter in that order, each with a Reader that holds
 * the file name. The read functions hand down a JSON path such as /regions/2/outline, so a failed
 * check throws a ContentError with file, path and reason. Optional keys fall back to defaults,
 * while the required ones go through Need or NeedText. ReadScatter checks names against the
 * regions already read, so the shape has to come first.
 */
#include "world/island/IslandData.h"

#include <fmt/format.h>
#include <boost/describe/enum_from_string.hpp>

#include "data/DynamicLoadingType.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"

namespace {

using engine::ContentError;
using engine::Json;
using engine::Vec2;
using engine::Vec3;

// Walks one file, keeping the JSON path for messages.
struct Reader {
  std::string file;

  // Marked noreturn because callers such as Need rely on it to leave: they go on to use the value
  // without another check.
  [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
    throw ContentError(file, path, reason);
  }
  // Returns a reference into the given object, so the JSON must outlive its use.
  const Json& Need(const Json& object, const std::string& key, const std::string& path) const {
    if (!object.is_object() || !object.contains(key)) Fail(path + "/" + key, "missing");
    return object.at(key);
  }
  float Number(const Json& value, const std::string& path) const {
    if (!value.is_number()) Fail(path, "expected a number");
    return value.get<float>();
  }
  // The fallback covers only an absent key. A key that is present but not a number fails, so a
  // mistyped value does not quietly turn into the default.
  float Number(const Json& object, const std::string& key, const std::string& path, float fallback) const {
    return object.contains(key) ? Number(object.at(key), path + "/" + key) : fallback;
  }
  std::string Text(const Json& object, const std::string& key, const std::string& path,
                   const std::string& fallback) const {
    if (!object.contains(key)) return fallback;
    if (!object.at(key).is_string()) Fail(path + "/" + key, "expected a text");
    return object.at(key).get<std::string>();
  }
  std::string NeedText(const Json& object, const std::string& key, const std::string& path) const {
    std::string text = Text(object, key, path, "");
    // A key that is present with an empty text is reported as missing too.
    if (text.empty()) Fail(path + "/" + key, "missing");
    return text;
  }
  // The DynamicLoadingType member named under "kind".
  DynamicLoadingType Kind(const Json& object, const std::string& path) const {
    // Without a "kind" the entry counts as a Decoration; a name that matches no enum member is an
    // error.
    const std::string name = Text(object, "kind", path, "Decoration");
    DynamicLoadingType kind{};
    if (!boost::describe::enum_from_string(name.c_str(), kind))
      Fail(path + "/kind", "no kind is named \"" + name + "\"");
    return kind;
  }
  std::vector<float> Numbers(const Json& value, const std::string& path, size_t count) const {
    // The count must match exactly, so extra numbers are refused as well as missing ones.
    if (!value.is_array() || value.size() != count) Fail(path, fmt::format("expected {} numbers", count));
    std::vector<float> out;
    // The index is added to the path, so a bad second number in /ramps/0/low is reported at
    // /ramps/0/low/1.
    for (size_t i = 0; i < count; ++i) out.push_back(Number(value[i], fmt::format("{}/{}", path, i)));
    return out;
  }
  Vec2 Point(const Json& value, const std::string& path) const {
    const auto n = Numbers(value, path, 2);
    return {n[0], n[1]};
  }
  // The minimum is set by the caller: 3 for a region outline, 2 for a path.
  std::vector<Vec2> Points(const Json& value, const std::string& path, size_t atLeast) const {
    if (!value.is_array() || value.size() < atLeast)
      Fail(path, fmt::format("expected {} points or more", atLeast));
    std::vector<Vec2> out;
    for (size_t i = 0; i < value.size(); ++i) out.push_back(Point(value[i], fmt::format("{}/{}", path, i)));
    return out;
  }
  std::vector<std::string> Texts(const Json& object, const std::string& key, const std::string& path) const {
    std::vector<std::string> out;
    if (!object.contains(key)) return out;
    const Json& list = object.at(key);
    if (!list.is_array()) Fail(path + "/" + key, "expected a list of texts");
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string()) Fail(fmt::format("{}/{}/{}", path, key, i), "expected a text");
      out.push_back(list[i].get<std::string>());
    }
    return out;
  }
  // Calls read(entry, path) for each entry of the list under `key` (none when it is absent).
  template <class Read>
  void Each(const Json& object, const std::string& key, Read read) const {
    // The empty path means the list sits at the top level of the file; the third entry of
    // "regions" is read with the path /regions/2.
    const Json& list = List(object, key, "");
    for (size_t i = 0; i < list.size(); ++i) read(list[i], fmt::format("/{}/{}", key, i));
  }
  const Json& List(const Json& object, const std::string& key, const std::string& path) const {
    // Static because the function returns a reference, and a local array would be gone by the time
    // the caller reads it.
    static const Json empty = Json::array();
    if (!object.contains(key)) return empty;
    if (!object.at(key).is_array()) Fail(path + "/" + key, "expected a list");
    return object.at(key);
  }
};

IslandData::Region ReadRegion(const Reader& r, const Json& j, const std::string& path) {
  IslandData::Region region;
  region.name = r.NeedText(j, "name", path);
  region.area = static_cast<int>(r.Number(j, "area", path, 0));
  region.outline = r.Points(r.Need(j, "outline", path), path + "/outline", 3);
  const Json& height = r.Need(j, "height", path);
  // A height is either one number for the whole region or a list of points, each written as x, z,
  // y. The form used decides whether height or heightPoints is filled.
  if (height.is_array()) {
    for (size_t i = 0; i < height.size(); ++i) {
      const auto n = r.Numbers(height[i], fmt::format("{}/height/{}", path, i), 3);
      region.heightPoints.emplace_back(n[0], n[1], n[2]);
    }
    // An empty list would leave the region with neither form of height.
    if (region.heightPoints.empty()) r.Fail(path + "/height", "expected a number or (x, z, y) points");
  } else {
    region.height = r.Number(height, path + "/height");
  }
  // Without the key, base keeps the value the Region was created with.
  if (j.contains("base")) region.base = r.Number(j.at("base"), path + "/base");
  region.colors = r.Texts(j, "colors", path);
  if (region.colors.empty()) r.Fail(path + "/colors", "expected at least one palette colour");
  return region;
}

IslandData::Ramp ReadRamp(const Reader& r, const Json& j, const std::string& path) {
  IslandData::Ramp ramp;
  // An unnamed ramp takes its path as its name, for instance /ramps/1.
  ramp.name = r.Text(j, "name", path, path);
  ramp.low = r.Point(r.Need(j, "low", path), path + "/low");
  ramp.high = r.Point(r.Need(j, "high", path), path + "/high");
  ramp.width = r.Number(j, "width", path, 4);
  return ramp;
}

IslandData::CliffBand ReadBand(const Reader& r, const Json& j, const std::string& path) {
  IslandData::CliffBand band;
  band.top = r.Number(r.Need(j, "top", path), path + "/top");
  band.bottom = r.Number(r.Need(j, "bottom", path), path + "/bottom");
  band.inset = r.Number(j, "inset", path, 0);
  band.jitter = r.Number(j, "jitter", path, 0);
  band.color = r.NeedText(j, "color", path);
  // Both values count downwards, so the bottom is the larger number: top 0 with bottom 3 passes,
  // while top 3 with bottom 3 fails.
  if (band.bottom <= band.top) r.Fail(path, "bottom must lie below top");
  return band;
}

void ReadShape(IslandData& data, const Reader& r, const Json& j) {
  data.seed = static_cast<uint32_t>(r.Number(j, "seed", "", 1));
  data.cell = r.Number(j, "cell", "", 2);
  data.chunkCells = static_cast<int>(r.Number(j, "chunkCells", "", 16));
  // Either a cell below 0.5 or fewer than one cell per chunk fails, and both are reported under
  // /cell.
  if (data.cell < 0.5f || data.chunkCells < 1) r.Fail("/cell", "the grid needs cells of 0.5 m or more");
  // Each treats an absent list as empty, so this call is what makes "regions" mandatory. An empty
  // list still passes. Ramps and paths have no such call and may be left out; "cliff" has one.
  r.Need(j, "regions", "");
  r.Each(j, "regions",
         [&](const Json& e, const std::string& path) { data.regions.push_back(ReadRegion(r, e, path)); });
  r.Each(j, "ramps",
         [&](const Json& e, const std::string& path) { data.ramps.push_back(ReadRamp(r, e, path)); });
  r.Each(j, "paths", [&](const Json& e, const std::string& path) {
    data.paths.push_back(
        {r.Number(e, "width", path, 2.4f), r.Points(r.Need(e, "points", path), path + "/points", 2)});
  });
  // The present value is passed as its own fallback, so the default colours stay where IslandData
  // sets them.
  data.pathColor = r.Text(j, "pathColor", "", data.pathColor);
  data.pathColorAlt = r.Text(j, "pathColorAlt", "", data.pathColorAlt);
  data.rampColor = r.Text(j, "rampColor", "", data.rampColor);
  r.Need(j, "cliff", "");
  r.Each(j, "cliff",
         [&](const Json& e, const std::string& path) { data.cliff.push_back(ReadBand(r, e, path)); });
  // Without "clouds" the cloud settings stay at their defaults. When it is present without a
  // "count", the count becomes 0.
  if (j.contains("clouds")) {
    const Json& c = j.at("clouds");
    data.clouds.count = static_cast<int>(r.Number(c, "count", "/clouds", 0));
    data.clouds.models = r.Texts(c, "models", "/clouds");
    if (c.contains("depth")) data.clouds.depth = r.Point(c.at("depth"), "/clouds/depth");
    if (c.contains("scale")) data.clouds.scale = r.Point(c.at("scale"), "/clouds/scale");
    data.clouds.margin = r.Number(c, "margin", "/clouds", data.clouds.margin);
  }
}

IslandData::Site ReadSite(const Reader& r, const Json& j, const std::string& path) {
  IslandData::Site site;
  site.name = r.NeedText(j, "name", path);
  const Json& at = r.Need(j, "position", path);
  // Three numbers are x, y, z and two are x, z: [10, 2, 30] gives position (10, 30) and y 2. This
  // order differs from the height points of a region, where y comes last.
  if (at.is_array() && at.size() == 3) {
    const auto n = r.Numbers(at, path + "/position", 3);
    site.position = {n[0], n[2]};
    site.y = n[1];
  } else {
    // Point refuses any other shape, and y keeps its initial value.
    site.position = r.Point(at, path + "/position");
  }
  site.yaw = r.Number(j, "yaw", path, 0);
  site.radius = r.Number(j, "radius", path, 0);
  if (j.contains("span")) site.span = r.Point(j.at("span"), path + "/span");
  site.walled = j.value("walled", false);
  site.field = j.value("field", false);
  // A site with a kind must also name its "meta"; a site without one leaves both fields at their
  // initial values.
  if (j.contains("kind")) {
    site.kind = r.Kind(j, path);
    site.metaId = r.NeedText(j, "meta", path);
  }
  return site;
}

// Needs data.regions to be filled already, because the rule's region names are checked against it.
IslandData::ScatterRule ReadRule(const IslandData& data, const Reader& r, const Json& j,
                                 const std::string& path) {
  IslandData::ScatterRule rule;
  rule.metaId = r.NeedText(j, "template", path);
  // An unnamed rule goes by its template id.
  rule.name = r.Text(j, "name", path, rule.metaId);
  rule.kind = r.Kind(j, path);
  rule.regions = r.Texts(j, "regions", path);
  rule.density = r.Number(j, "density", path, rule.density);
  rule.spacing = r.Number(j, "spacing", path, rule.spacing);
  rule.footprint = r.Number(j, "footprint", path, rule.footprint);
  rule.edge = r.Number(j, "edge", path, rule.edge);
  rule.noiseScale = r.Number(j, "clumps", path, 0);
  rule.onFields = j.value("onFields", false);
  // The circle is optional, but once given it needs both center and radius.
  if (j.contains("within")) {
    const Json& circle = j.at("within");
    rule.within =
        IslandData::KeepClear{r.Point(r.Need(circle, "center", path + "/within"), path + "/within/center"),
                              r.Number(r.Need(circle, "radius", path + "/within"), path + "/within/radius")};
  }
  // The lower limit also rules out zero and negative spacing.
  if (rule.spacing < 0.25f) r.Fail(path + "/spacing", "must be 0.25 m or more");
  // A misspelt region name is reported here. A rule that lists no regions passes without a check.
  for (const std::string& name : rule.regions) {
    bool known = false;
    for (const IslandData::Region& region : data.regions) known = known || region.name == name;
    if (!known) r.Fail(path + "/regions", "no region is named \"" + name + "\"");
  }
  return rule;
}

void ReadSites(IslandData& data, const Reader& r, const Json& j) {
  r.Need(j, "sites", "");
  r.Each(j, "sites", [&](const Json& e, const std::string& path) {
    IslandData::Site site = ReadSite(r, e, path);
    // Compares with the sites read so far, so the error points at the second use of a name.
    for (const IslandData::Site& other : data.sites)
      if (other.name == site.name) r.Fail(path + "/name", "\"" + site.name + "\" is named twice");
    data.sites.push_back(std::move(site));
  });
  // Scenery is optional, and leaving it out keeps slotScenery empty.
  if (!j.contains("scenery")) return;
  const Json& scenery = j.at("scenery");
  if (!scenery.is_object()) r.Fail("/scenery", "expected an object of slot meta ids");
  // Here the keys are data: each one is a slot, and its value must be a non-empty meta id.
  for (auto it = scenery.begin(); it != scenery.end(); ++it)
    data.slotScenery[it.key()] = r.NeedText(scenery, it.key(), "/scenery");
}

void ReadScatter(IslandData& data, const Reader& r, const Json& j) {
  r.Each(j, "keepClear", [&](const Json& e, const std::string& path) {
    data.keepClear.push_back({r.Point(r.Need(e, "center", path), path + "/center"),
                              r.Number(r.Need(e, "radius", path), path + "/radius")});
  });
  // A file without "rules" is an error, while "keepClear" may be absent.
  r.Need(j, "rules", "");
  r.Each(j, "rules",
         [&](const Json& e, const std::string& path) { data.scatter.push_back(ReadRule(data, r, e, path)); });
}

}  // namespace

IslandData IslandData::Parse(const Json& shape, const Json& sites, const Json& scatter,
                             const std::string& folder) {
  IslandData data;
  // The folder is used only to name the file in error messages; the JSON has already been loaded.
  ReadShape(data, Reader{folder + "/shape.json"}, shape);
  ReadSites(data, Reader{folder + "/sites.json"}, sites);
  ReadScatter(data, Reader{folder + "/scatter.json"}, scatter);
  return data;
}

IslandData IslandData::Load(engine::Assets& assets) {
  return Parse(assets.Load("island/shape"), assets.Load("island/sites"), assets.Load("island/scatter"));
}
