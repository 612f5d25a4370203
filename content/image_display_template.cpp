/*
 * Registers a recipe that turns a bare root object into the help carousel: it names the root, adds
 * the swipe control and then the display, and gives the display its starting page count and dot
 * pictures.
 */
#include "content/image_display_template.h"

#include "framework/image_display.h"
#include "framework/images.h"
#include "framework/swipe_control.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"

void registerImageDisplayTemplate() {
  eng::Templates::registerTemplate(kImageDisplayTemplate, [](eng::GameObject& root) {
    root.setName("ImageDisplay");
    root.addComponent<SwipeControl1>();
    ImageDisplay* display = root.addComponent<ImageDisplay>();
    // The batting set; the creator sets the count again right after.
    display->totalScreens = 8;
    display->dot = {Images::getTexture(IMAGE_TYPE::TEX_HELP_DOTS_SPRITE), Images::getTexture(IMAGE_TYPE::TEX_HELP_DOTS)};
  });
}
