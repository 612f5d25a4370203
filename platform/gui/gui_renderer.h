#pragma once
// A GUI back-end that puts a frame's draw list on screen. Headless runs have
// none: the draw list is only kept (GuiSystem::lastFrame).
namespace eng {

class DrawList;

class GuiRenderer {
 public:
  virtual ~GuiRenderer() = default;
  // Called at the end of the GUI passes of each frame, after the cameras.
  virtual void render(const DrawList& frame) = 0;
};

}  // namespace eng
