#include "platform/render/gl/gpu_store.h"

#include <array>
#include <vector>

#include "platform/render/packed_vertex.h"

namespace vandrel {
namespace {

/// From EXT_texture_filter_anisotropic.
constexpr GLenum kMaxAnisotropy = 0x84FE;

/// One level of a texture, repacked for its format.
void SendLevel(GLint index, const Picture& level, TexelFormat format) {
  const auto send = [&](GLenum kept, GLenum layout, GLenum type, const void* texels) {
    glTexImage2D(GL_TEXTURE_2D, index, kept, level.Width(), level.Height(), 0, layout, type,
                 texels);
  };
  const auto repacked = [&](auto pack) {
    std::vector<decltype(pack(PackedColor()))> texels;
    texels.reserve(level.Pixels().size());
    for (const PackedColor pixel : level.Pixels()) texels.push_back(pack(pixel));
    return texels;
  };
  switch (format) {
    case TexelFormat::Rgba8:
      return send(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, level.Pixels().data());
    case TexelFormat::Alpha8:
      return send(GL_R8, GL_RED, GL_UNSIGNED_BYTE,
                  repacked([](PackedColor pixel) { return pixel.A; }).data());
    case TexelFormat::Rg8:
      return send(GL_RG8, GL_RG, GL_UNSIGNED_BYTE,
                  repacked([](PackedColor pixel) {
                    return std::array<uint8_t, 2>{pixel.R, pixel.G};
                  }).data());
  }
}

/// A picture kept as its alpha reads back as white.
void SetSwizzle(TexelFormat format) {
  const GLint all[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA},
              white[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  const GLenum channels[] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                             GL_TEXTURE_SWIZZLE_A};
  const bool only_alpha = format == TexelFormat::Alpha8;
  for (int channel = 0; channel < 4; ++channel)
    glTexParameteri(GL_TEXTURE_2D, channels[channel], (only_alpha ? white : all)[channel]);
}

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
                               HasExtension("GL_EXT_texture_filter_anisotropic")) {
  // Rows of texels narrower than four bytes come packed tight.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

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
  SetSwizzle(texture.Format);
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

  // Sent after the filters, as a driver sets room aside for the levels that they may read: with
  // the default, for a whole chain of them, a third more than a texture of one level needs.
  // The levels are shrunk here, as a software driver takes milliseconds over even the smallest
  // texture, and a tenth of a second over a large one whose sides are no powers of two.
  const Picture* level = &texture.Pixels();
  Picture smaller;
  for (GLint index = 0;; ++index) {
    SendLevel(index, *level, texture.Format);
    if (!mipmapped || level->Size() == Int2(1)) break;
    smaller = level->Halved();
    level = &smaller;
  }
}

void GpuStore::DropUnused() {
  const auto unused = [](const auto& entry) { return entry.second.Original.expired(); };
  std::erase_if(meshes_, unused);
  std::erase_if(textures_, unused);
}

}  // namespace vandrel
