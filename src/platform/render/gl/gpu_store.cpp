#include "platform/render/gl/gpu_store.h"

#include "platform/render/packed_vertex.h"

namespace vandrel {
namespace {

/// From EXT_texture_filter_anisotropic.
constexpr GLenum kMaxAnisotropy = 0x84FE;

}  // namespace

GpuMesh::GpuMesh() {
  glBindVertexArray(Layout);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
  glBindBuffer(GL_ARRAY_BUFFER, Vertices);
  FeedInput(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, Position));
  FeedInput(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, Normal));
  FeedInput(2, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, Uv));
  FeedInput(3, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, Tint));
}

GpuStore::GpuStore(GraphicsTier tier)
    : tier_(tier),
      filters_anisotropically_(tier != GraphicsTier::Lowest &&
                               HasExtension("GL_EXT_texture_filter_anisotropic")) {}

void GpuStore::Bind(const SharedMesh& mesh) {
  MeshEntry& entry = meshes_[mesh.get()];
  glBindVertexArray(entry.Copy.Layout);
  // Expired also when a new mesh has the address of one that is gone.
  if (!entry.Original.expired()) return;
  entry.Original = mesh;
  const std::vector<PackedVertex> packed(mesh->Vertices.begin(), mesh->Vertices.end());
  FillBuffer(GL_ARRAY_BUFFER, entry.Copy.Vertices, packed, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.Copy.Indices, mesh->Indices, GL_STATIC_DRAW);
}

GLuint GpuStore::Bind(const SharedTexture& texture, int unit) {
  if (!texture) return Bind(white_, unit);
  TextureEntry& entry = textures_[texture.get()];
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, entry.Copy);
  if (entry.Original.expired() || entry.Revision != texture->Revision()) {
    entry.Original = texture;
    texture->Recall();
    Upload(*texture);
    entry.Revision = texture->Revision();
  }
  // Also for one that was told so after it was drawn.
  if (texture->ForgetsPixels) texture->Forget();
  return entry.Copy;
}

void GpuStore::Upload(const Texture& texture) const {
  const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
  // The levels are shrunk here, as a software driver takes milliseconds over even the smallest
  // texture, and a tenth of a second over a large one whose sides are no powers of two.
  const Picture* level = &texture.Pixels();
  Picture smaller;
  for (GLint index = 0;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level->Width(), level->Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level->Pixels().data());
    if (!mipmapped || level->Size() == Int2(1)) break;
    smaller = level->Halved();
    level = &smaller;
  }

  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

  const GLint enlarging = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  GLint shrinking = enlarging;
  if (mipmapped) {
    // Blending two levels doubles the cost of a look-up in software.
    shrinking = tier_ == GraphicsTier::Lowest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    if (filters_anisotropically_) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
}

void GpuStore::DropUnused() {
  const auto unused = [](const auto& entry) { return entry.second.Original.expired(); };
  std::erase_if(meshes_, unused);
  std::erase_if(textures_, unused);
}

}  // namespace vandrel
