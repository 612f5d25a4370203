/*
 * Draws help pages that slide and cross-fade with the value of a swipe control. awake sets the
 * control's page width, range and touch areas; from then on onGUI reads its smoothValue, whose
 * nearest whole number is the current page and whose remainder sets both offset and fade. Page
 * numbers are added to basePage to find the picture.
 */
#include "framework/image_display.h"

#include <cmath>
#include <string>

#include "framework/game_hooks.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "framework/scale_rect.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/math/mathf.h"
#include "platform/resources/texture.h"

ImageDisplay* ImageDisplay::SharedInstance() {
  if (!instance) instance = eng::findObjectOfType<ImageDisplay>();
  return instance.get();
}

IMAGE_TYPE ImageDisplay::basePage() {
  return GameHooks::get().helpCount() == 1 ? IMAGE_TYPE::TEX_HELP_BATTING_0 : IMAGE_TYPE::TEX_HELP_BOWLING_0;
}

void ImageDisplay::awake() {
  if (!swipeCtrl) swipeCtrl = getComponent<SwipeControl1>();
  imgRect = {65, 180, 824, 368};
  // The control gets its area through ScaleRect, while imgRect stays in the unscaled units that
  // onGUI draws in after setGUIScale.
  const eng::Rect swipeArea = ScaleRect::scaledRect(65, 100, 900, 500);
  SwipeControl1* ctrl = swipeCtrl.get();
  if (ctrl) {
    if (auto page = Images::getTexture(IMAGE_TYPE::TEX_HELP_BATTING_0)) {
      ctrl->partWidth = static_cast<float>(page->width());
    } else {
      // Without the picture a page turns over the page's own width on screen.
      ctrl->partWidth = ScaleRect::scaleWidth(imgRect.width);
      eng::log::error("ImageDisplay: " + Images::TextureResourcePath(IMAGE_TYPE::TEX_HELP_BATTING_0) +
                      " is missing; a page turns every " + std::to_string(ctrl->partWidth) + " pixels");
    }
    // The last page's index, from totalScreens as it stands now; onGUI reads totalScreens afresh
    // on each pass.
    ctrl->maxValue = totalScreens - 1;
    ctrl->SetMouseRect(swipeArea);
    ctrl->CalculateEdgeRectsFromMouseRect(swipeArea);
    ctrl->Setup();
  } else {
    eng::log::error("ImageDisplay: no SwipeControl1 on " + gameObject().name());
  }
  dotRelativeCenterPos = {475, 600};
}

void ImageDisplay::onGUI() {
  eng::Gui::setDepth(-1);
  gui::setGUIScale();
  const SwipeControl1* ctrl = swipeCtrl.get();
  if (!ctrl) return;
  const float s = ctrl->smoothValue;
  const int r = eng::roundToInt(s);
  const float f = s - static_cast<float>(r);
  // At s = 2.3, r is 2 and f is 0.3: page 2 sits at 65 - 247.2 = -182.2 with alpha 0.7, and page 3
  // one width to the right with alpha 0.3. At s = 1.8, f is -0.2 and page 1 shows on the left
  // instead.
  const float x = imgRect.x - f * imgRect.width;
  const IMAGE_TYPE base = basePage();
  // Keeps a swipe past either end from drawing whatever picture lies next to the run in the enum.
  auto isPage = [this](int page) { return page >= 0 && page < totalScreens; };

  if (isPage(r)) {
    eng::Gui::setColor({1, 1, 1, 1 - std::fabs(f)});
    gui::DrawTexture(x, imgRect.y, imgRect.width, imgRect.height, base + r);
  }
  eng::Gui::setColor({1, 1, 1, -f});
  if (-f > 0 && isPage(r - 1)) gui::DrawTexture(x - imgRect.width, imgRect.y, imgRect.width, imgRect.height, base + (r - 1));
  eng::Gui::setColor({1, 1, 1, f});
  if (f > 0 && isPage(r + 1)) gui::DrawTexture(x + imgRect.width, imgRect.y, imgRect.width, imgRect.height, base + (r + 1));
  // Restores full opacity, or the dots would take on the neighbour's alpha.
  eng::Gui::setColor(eng::Color::white());

  if (dot.empty() || !dot[0] || totalScreens < 1) return;
  const float w = static_cast<float>(dot[0]->width());
  const float h = static_cast<float>(dot[0]->height());
  const float cx = dotRelativeCenterPos.x, cy = dotRelativeCenterPos.y;
  const float y = eng::roundHalfEven(cy + h * -0.5f);
  for (int i = 0; i < totalScreens; ++i) {
    // With four dots, w = 10 and a centre of 475, the dots start at 455, 470, 485 and 500. The
    // current one is rounded to a whole coordinate.
    const float dx = cx + (w * static_cast<float>(totalScreens)) * -0.5f + static_cast<float>(i) * (w + kDotGap);
    if (i == r)
      gui::DrawTexture(eng::roundHalfEven(dx), y, kDotSize, kDotSize, IMAGE_TYPE::TEX_HELP_DOTS);
    else
      gui::DrawTexture(dx, y, kDotSize, kDotSize, IMAGE_TYPE::TEX_HELP_DOTS_SPRITE);
  }
}
