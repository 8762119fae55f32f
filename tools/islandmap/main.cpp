// Draws the island's top-down map from content/island as an SVG:
//   build/brisktor-islandmap [--content DIR] [--out FILE]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/assets/FieldReader.h"
#include "world/island/IslandData.h"
#include "world/island/IslandLayout.h"
#include "world/island/IslandShape.h"

namespace {

constexpr float kScale = 3;  // pixels per metre

// Throws when the file can't be opened, and parse throws on text that isn't JSON. All reading is
// done before the output is opened, so an earlier map then stays as it was.
engine::Json Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return engine::Json::parse(in);
}

// Collects the SVG elements and turns world metres into pixels. The y of lo, hi and every Vec2
// here holds world z. lo and hi must be final before the first X or Y, or shapes would not line
// up.
struct Canvas {
  engine::Vec2 lo, hi;
  std::string body;

  float X(float x) const { return (x - lo.x) * kScale; }
  // SVG counts y downward, so z is measured from the far edge: hi.y lands on 0 and a point 10 m
  // below it on 30.
  float Y(float z) const { return (hi.y - z) * kScale; }
  std::string Points(const std::vector<engine::Vec2>& points) const {
    std::string out;
    for (engine::Vec2 p : points) out += fmt::format("{:.1f},{:.1f} ", X(p.x), Y(p.y));
    return out;
  }
};

std::string Label(const std::string& name) {
  std::string out;
  // A bare ampersand would make the SVG malformed XML, so it is written as an entity; other
  // characters pass unchanged.
  for (char c : name) out += c == '&' ? std::string("&amp;") : std::string(1, c);
  return out;
}

// Sites of one kind share a colour, so the legend reads at a glance.
const char* SiteColor(const std::string& name) {
  // The first match from the top wins. Most tests are prefixes, so numbered sites of a kind go
  // together; a name that fits none gets the last colour.
  if (name.starts_with("OpenCamp") || name.starts_with("Camp_")) return "#d23c3c";
  if (name.starts_with("Bridge") || name.starts_with("WarpPortal")) return "#2f6fd0";
  if (name.starts_with("CoinMonster")) return "#e0a400";
  if (name.starts_with("Tower") || name.starts_with("Arena") || name.starts_with("EndlessTrial"))
    return "#8a2be2";
  if (name.starts_with("Relic") || name.starts_with("Mimic") || name.starts_with("Tomb") || name == "Totem" ||
      name.starts_with("Animals"))
    return "#c0489a";
  if (name.starts_with("Player") || name.starts_with("EarlyAccess") || name.starts_with("specific") ||
      name == "WoodGuide")
    return "#111111";
  return "#6b3d1f";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws the island map");
  std::string content = "content", out = "docs/island-map.svg";
  app.add_option("--content", content, "content folder");
  app.add_option("--out", out, "SVG to write");
  CLI11_PARSE(app, argc, argv);

  const engine::Json palette = Read(content + "/models/palette.json");
  const IslandLayout layout(IslandData::Parse(Read(content + "/island/shape.json"),
                                              Read(content + "/island/sites.json"),
                                              Read(content + "/island/scatter.json"), content + "/island"));
  const IslandData& data = layout.Data();
  Canvas c;
  layout.Shape().Bounds(c.lo, c.hi);
  // A margin of 12 m, or 36 pixels, on each side: an island 300 m wide gives 324 m, so a picture
  // 972 pixels wide.
  c.lo -= 12.f;
  c.hi += 12.f;
  const float width = (c.hi.x - c.lo.x) * kScale, height = (c.hi.y - c.lo.y) * kScale;

  // SVG paints in document order, so the order of these blocks is the stacking: the sea lies at
  // the bottom and the site labels come on top.
  c.body += fmt::format("<rect width=\"{:.0f}\" height=\"{:.0f}\" fill=\"#bfe6ff\"/>\n", width, height);
  for (const IslandData::Region& region : data.regions) {
    // Takes the middle of the region's colours, the second of three or the third of four, and
    // looks it up in the palette. The list must not be empty; a name the palette lacks gives the
    // fallback.
    const std::string fill = palette.value(region.colors[region.colors.size() / 2], std::string("#7c7"));
    c.body += fmt::format("<polygon points=\"{}\" fill=\"{}\" stroke=\"#7a5230\" stroke-width=\"2\"/>\n",
                          c.Points(region.outline), fill);
    // The mean of the corners, not the centre of the area, so the label leans towards the side
    // with more corners. The outline needs at least one.
    engine::Vec2 mid(0);
    for (engine::Vec2 p : region.outline) mid += p;
    mid /= static_cast<float>(region.outline.size());
    c.body += fmt::format(
        "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"15\" font-weight=\"bold\" fill=\"#ffffff\" "
        "opacity=\"0.75\" "
        "text-anchor=\"middle\">{} (area {}, y {})</text>\n",
        c.X(mid.x), c.Y(mid.y) + 30, region.name, region.area,
        region.heightPoints.empty() ? fmt::format("{:g}", region.height) : std::string("8-11.6"));
  }
  // Path widths are in metres and scale like the points: 2 m draws 6 pixels wide.
  for (const IslandData::Path& path : data.paths)
    c.body += fmt::format(
        "<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:.1f}\" "
        "stroke-linejoin=\"round\"/>\n",
        c.Points(path.points), palette.value(data.pathColor, std::string("#cb9")), path.width * kScale);
  for (const IslandShape::RampFrame& ramp : layout.Shape().Ramps()) {
    const float half = ramp.width / 2;
    // low is the middle of the lower edge. The corners go round the ramp, or the polygon would
    // cross itself: with low (0, 0), side (1, 0), along (0, 1), width 4 and length 10 they are
    // (-2, 0), (2, 0), (2, 10), (-2, 10).
    const std::vector<engine::Vec2> corners{ramp.low - ramp.side * half, ramp.low + ramp.side * half,
                                            ramp.low + ramp.along * ramp.length + ramp.side * half,
                                            ramp.low + ramp.along * ramp.length - ramp.side * half};
    c.body +=
        fmt::format("<polygon points=\"{}\" fill=\"#a07f4c\" stroke=\"#5a3a1a\"/>\n", c.Points(corners));
  }
  // The second area's edge and the fog's reach, as the game tests them.
  c.body +=
      fmt::format("<polygon points=\"{}\" fill=\"none\" stroke=\"#ffffff\" stroke-dasharray=\"8 6\"/>\n",
                  c.Points({{251, 57.6f}, {60.7f, 57.6f}, {-125.4f, 114.4f}, {119, 448}}));
  // A rect starts at its top left corner, hence the smallest x and the largest z: it spans x from
  // -72 to 148 and z from 240 down to -72.
  c.body += fmt::format(
      "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"none\" "
      "stroke=\"#5d6d7e\" stroke-dasharray=\"3 5\"/>\n",
      c.X(-72), c.Y(240), 220 * kScale, 312 * kScale);
  // Harvestable nodes and obstacles as dots: darker for the ones that need a better axe.
  for (const IslandPlacement& p : layout.Placements()) {
    // Stays null for kinds the map doesn't show, which are skipped below.
    const char* fill = nullptr;
    if (p.kind == DynamicLoadingType::TallTree) fill = "#0f4d1c";
    if (p.kind == DynamicLoadingType::Obstacle) fill = "#9a6a2f";
    if (p.kind == DynamicLoadingType::Resource) {
      static const char* const trees[] = {"#3fae3a", "#23822a", "#135f1c"};
      static const char* const stones[] = {"#b9b9b9", "#8d8d8d", "#5f5f5f"};
      // The last character of the id is its level: '1' gives 0 and '3' gives 2, and anything
      // beyond is clamped to the nearest end. The id must not be empty.
      const int level = std::clamp(p.metaId.back() - '1', 0, 2);
      fill = p.metaId.starts_with("Tree") ? trees[level] : stones[level];
    }
    if (!fill) continue;
    c.body += fmt::format(
        "<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\" fill=\"{}\" stroke=\"#203020\" "
        "stroke-width=\"0.5\"/>\n",
        c.X(p.position.x), c.Y(p.position.z), p.kind == DynamicLoadingType::TallTree ? 3.5 : 2.2, fill);
  }
  for (const IslandSite& site : layout.Sites()) {
    const char* color = SiteColor(site.name);
    // A quad is drawn as its ground outline, without the heights, and a site without one as a
    // circle if its radius is 3 m or more. Smaller sites get just the dot and the label.
    if (!site.quad.empty()) {
      std::vector<engine::Vec2> corners;
      for (const engine::Vec3& q : site.quad) corners.emplace_back(q.x, q.z);
      c.body +=
          fmt::format("<polygon points=\"{}\" fill=\"{}\" opacity=\"0.8\"/>\n", c.Points(corners), color);
    } else if (site.radius >= 3) {
      c.body += fmt::format(
          "<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{:.1f}\" fill=\"{}\" fill-opacity=\"0.18\" "
          "stroke=\"{}\"/>\n",
          c.X(site.position.x), c.Y(site.position.z), site.radius * kScale, color, color);
    }
    c.body += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"{}\"/>\n", c.X(site.position.x),
                          c.Y(site.position.z), color);
    // The offset is added after the scaling, so the label sits 4 pixels right of the dot's centre
    // and 3 above it at any scale.
    c.body += fmt::format(
        "<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"9\" font-family=\"sans-serif\" fill=\"{}\">{}</text>\n",
        c.X(site.position.x) + 4, c.Y(site.position.z) - 3, color, Label(site.name));
  }

  // Opened only now, as opening empties the file.
  std::ofstream file(out);
  file << fmt::format(
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{:.0f}\" height=\"{:.0f}\" "
              "viewBox=\"0 0 {:.0f} {:.0f}\" font-family=\"sans-serif\">\n",
              width, height, width, height)
       << c.body << "</svg>\n";
  std::cout << "wrote " << out << " (" << layout.Sites().size() << " sites, " << layout.Placements().size()
            << " scattered things)\n";
  // The stream tests false after a failed open, for instance when the folder doesn't exist.
  return file ? 0 : 1;
}
