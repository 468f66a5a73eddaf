#pragma once

#include <memory>
#include <unordered_map>

#include "platform/geometry.h"
#include "platform/render/gl/gl_objects.h"
#include "platform/render/render_quality.h"
#include "platform/render/texture.h"

namespace vandrel {

/// Vertices and indices, laid out for the scene's vertex program.
struct GpuMesh {
  GpuMesh();

  GlVertexArray Layout;
  GlBuffer Vertices, Indices;
};

/// The driver's copies of meshes and textures: made at first use, dropped after their originals.
class GpuStore {
 public:
  explicit GpuStore(GraphicsTier tier);

  /// Binds its vertex array.
  void Bind(const SharedMesh& mesh);

  /// Binds it, brought up to date, to that texture unit. A null one is plain white.
  GLuint Bind(const SharedTexture& texture, int unit);

  void DropUnused();

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> Original;
    GpuMesh Copy;
  };

  struct TextureEntry {
    std::weak_ptr<Texture> Original;
    GlTexture Copy;
    int Revision = 0;
  };

  void Upload(const Texture& texture) const;

  GraphicsTier tier_;
  bool filters_anisotropically_;
  SharedTexture white_ =
      MakeTexture(Picture(1, 1, kWhite), TextureWrap::Clamp, TextureFilter::Linear);
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
};

}  // namespace vandrel
