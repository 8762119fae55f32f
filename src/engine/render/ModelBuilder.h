#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/render/MeshData.h"
#include "engine/render/Palette.h"

namespace engine {

// Builds meshes from model descriptions (content/models/<key>.json): a list of parts, each
// a shape or an included model, with a palette colour and a placement.
//   shapes: box (size, bevel), prism and cylinder (sides, radius or one radius per corner in
//   radii, radiusTop for the widest corner's top, height, bevel), cone (sides, radius or radii,
//   height, bevel), lathe (sides, profile of [radius, y] points), sphere (radius, detail,
//   jitter, seed); or {"model": key}.
//   placement: position, rotation (Euler degrees, z then x then y), scale (number or [x,y,z]);
//   "name" labels a part for whoever edits the file.
// Errors are ContentErrors naming the file, the JSON path and the reason.
class ModelBuilder {
 public:
  // The model description of a key, or null when there is none. The palette is the key
  // "palette".
  using Lookup = std::function<const Json*(std::string_view key)>;
  explicit ModelBuilder(Lookup lookup);

  // The mesh of a model key, built once with its includes.
  std::shared_ptr<const MeshData> Model(std::string_view key);
  // Builds one description; `file` names it in errors.
  MeshData Build(const Json& model, const std::string& file);

  const Palette& Colors();
  static std::string FileName(std::string_view key);

 private:
  Lookup lookup_;
  std::optional<Palette> palette_;
  std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> cache_;
  std::vector<std::string> building_;  // the include chain under construction
};

}  // namespace engine
