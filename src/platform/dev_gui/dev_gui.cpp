/*
 * Draws developer buttons and labels with Dear ImGui through the game's own renderer. The first
 * widget call in a frame opens a GUI frame with one window over the whole screen, and later calls
 * add to it. DrawOverlay then closes it and turns its triangles into a DrawList; if that does not
 * happen, the next Poll discards it. Poll also hands the finished frame's hover state to
 * PointerOwner, which HasPointer reads without creating the GUI.
 */
#include "platform/dev_gui.h"

#include <filesystem>

#include <imgui.h>

#include "platform/application.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace vandrel {
namespace {

constexpr const char* kFont =
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf";
constexpr float kFontSize = 18;  ///< pixels

/// Apart from the GUI, so that asking costs nothing in a game with no overlay.
struct PointerOwner : System {
  bool Over = false;  ///< one of the last frame's buttons
};

/// The immediate-mode GUI's own context, one frame of it open from the first call in a frame until
/// the overlay is drawn, or the next frame begins.
class DevGuiSystem : public System {
 public:
  DevGuiSystem() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = Io();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // With no font added, ImGui builds the atlas from its built-in one.
    if (std::filesystem::exists(kFont)) io.Fonts->AddFontFromFileTTF(kFont, kFontSize);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The atlas's rows run downwards, a picture's upwards.
    Picture atlas(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned char* texel = pixels + 4 * (static_cast<size_t>(y) * width + x);
        PackedColor& pixel = atlas.At(x, height - 1 - y);
        pixel.R = texel[0];
        pixel.G = texel[1];
        pixel.B = texel[2];
        pixel.A = texel[3];
      }
    }
    font_ = MakeTexture(std::move(atlas), TextureWrap::Clamp, TextureFilter::Linear);
    // Lay passes font_ to each draw itself, so this texture serves both the glyphs and the plain
    // shapes.
    io.Fonts->SetTexID(font_.get());
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = 8;
    style.Colors[ImGuiCol_Button] = ImVec4(0.09f, 0.27f, 0.55f, 0.85f);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.16f, 0.45f, 0.85f, 0.95f);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(1.0f, 0.72f, 0.18f, 1.0f);
  }

  ~DevGuiSystem() override { ImGui::DestroyContext(context_); }

  /// Before the frame callbacks.
  void Poll() override {
    // Reads and clears in one go: the buttons of the new frame collect their hover state afresh.
    Runtime::Get<PointerOwner>().Over = std::exchange(has_pointer_, false);
    Close();
  }

  void EnsureOpen() {
    // ImGui's current context is global, so it is set before each use.
    ImGui::SetCurrentContext(context_);
    if (open_) return;
    ImGuiIO& io = Io();
    const Vec2 screen = Application::Get().ScreenSize;
    io.DisplaySize = ImVec2(screen.x, screen.y);
    // ImGui demands a time step above zero, which a paused or very quick frame might not give.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-3f);
    const Vec2 pointer = Input::PointerPosition();
    // Input counts upwards from the bottom, ImGui downwards from the top: on a screen 1080 high,
    // 1000 becomes 80.
    io.MousePos = ImVec2(pointer.x, screen.y - pointer.y);
    // A quick click may go down and up within one frame; the GUI sees it down for that frame.
    io.MouseDown[0] = Input::PointerHeld() || Input::PointerPressed();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    // The window starts at the corner and fills the screen, so cursor positions within it are
    // window pixels.
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##overlays", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
    open_ = true;
    items_ = 0;
  }

  // An id is the button's place in the frame's order, so equal labels do not clash. ImGui matches
  // a press to its release by id, so a button that appears before others between the two shifts
  // their ids and can lose the click.
  int NextId() { return ++items_; }
  bool has_pointer_ = false;

  void DrawOverlay() override {
    // When nothing is drawn the frame stays open, and the next Poll closes it.
    if (!open_ || !Graphics::Get().Draws()) return;
    ImGui::SetCurrentContext(context_);
    ImGui::End();
    ImGui::Render();
    open_ = false;
    Lay(*ImGui::GetDrawData());
  }

 private:
  static ImGuiIO& Io() { return ImGui::GetIO(); }

  // Ends a frame without rendering it, since ImGui must have one frame ended before the next
  // begins.
  void Close() {
    if (!open_) return;
    ImGui::SetCurrentContext(context_);
    ImGui::End();
    ImGui::EndFrame();
    open_ = false;
  }

  void Lay(const ImDrawData& data) {
    const float height = data.DisplaySize.y;
    list_.Clear();
    for (int n = 0; n < data.CmdListsCount; ++n) {
      const ImDrawList& commands = *data.CmdLists[n];
      vertices_.clear();
      for (const ImDrawVert& vertex : commands.VtxBuffer) {
        const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
        // Positions and texture rows are both flipped, the latter to match the atlas as the
        // constructor turned it.
        vertices_.push_back({{vertex.pos.x, height - vertex.pos.y},
                             {vertex.uv.x, 1 - vertex.uv.y},
                             PackedColor(Color{tint.x, tint.y, tint.z, tint.w})});
      }
      for (const ImDrawCmd& command : commands.CmdBuffer) {
        if (command.UserCallback || command.ElemCount == 0) continue;
        const ImVec4 clip = command.ClipRect;
        // The clip comes as left, top, right, bottom, so its bottom edge gives the lower corner:
        // from 0 to 100 at height 1080 becomes 980 to 1080.
        list_.SetClip(Rect{{clip.x, height - clip.w}, {clip.z, height - clip.y}});
        indices_.assign(commands.IdxBuffer.begin() + command.IdxOffset,
                        commands.IdxBuffer.begin() + command.IdxOffset + command.ElemCount);
        // Indices count from the command's own first vertex, while vertices_ holds the whole list.
        for (uint32_t& index : indices_) index += command.VtxOffset;
        list_.AddTriangles(vertices_, indices_, font_);
      }
    }
    Graphics::Get().Draw(list_);
  }

  ImGuiContext* context_;
  SharedTexture font_;
  DrawList list_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
  bool open_ = false;
  int items_ = 0;
};

// Widget calls go through here, so that a frame is open before ImGui is touched.
DevGuiSystem& Open() {
  DevGuiSystem& gui = Runtime::Get<DevGuiSystem>();
  gui.EnsureOpen();
  return gui;
}

}  // namespace

bool DevGui::Button(const std::string& label, Vec2 corner, Vec2 size) {
  DevGuiSystem& gui = Open();
  ImGui::SetCursorPos(ImVec2(corner.x, corner.y));
  ImGui::PushID(gui.NextId());
  const bool clicked = ImGui::Button(label.c_str(), ImVec2(size.x, size.y));
  // Gathers over the frame's buttons, so a later one that is not hovered does not clear it.
  gui.has_pointer_ = gui.has_pointer_ || ImGui::IsItemHovered();
  ImGui::PopID();
  return clicked;
}

void DevGui::Label(const std::string& text, Vec2 corner, Vec2 size) {
  Open();
  const ImVec2 extent = ImGui::CalcTextSize(text.c_str());
  // Centres the text in the area; text of 40 pixels in 100 starts 30 in, and longer text spills
  // out evenly on both sides.
  ImGui::SetCursorPos(
      ImVec2(corner.x + (size.x - extent.x) / 2, corner.y + (size.y - extent.y) / 2));
  ImGui::TextUnformatted(text.c_str());
}

bool DevGui::HasPointer() { return Runtime::Get<PointerOwner>().Over; }

}  // namespace vandrel
