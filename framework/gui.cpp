/*
 * Draws the widgets and tests taps against them, with all rectangles given in canvas units.
 * Drawing relies on the matrix from setGUIScale, while hit tests convert the rectangle to pixels
 * through ScaleRect and compare it with a touch point measured from the top. Widgets hand their
 * rectangle on through the shared rect, and image buttons share one style, so both hold only until
 * the next widget call. Where a control has both a hit test and a platform control, the hit test
 * runs first, because on a device it claims the tap.
 */
#include "framework/gui.h"

#include "framework/game_hooks.h"
#include "framework/images.h"
#include "framework/my_sound.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/math/matrix.h"
#include "platform/resources/resources.h"

using eng::Gui;
using eng::GuiContent;
using eng::GuiStyle;

namespace {

// The normal picture is what identifies a back button: one drawn with another picture does not
// answer the back key.
bool isBackButton(IMAGE_TYPE id) { return id == IMAGE_TYPE::BTN_BACK_NORMAL || id == IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL; }
bool isYesNo(IMAGE_TYPE id) { return id == IMAGE_TYPE::BTN_NO_NORMAL || id == IMAGE_TYPE::BTN_YES_NORMAL; }

// Used while the label skin is missing, so labels still show; the skin is
// looked up again on the next label.
GuiStyle& fallbackLabelStyle() {
  // The reference goes to one lasting object, so a font size set through it is still there for the
  // next label.
  static GuiStyle style;
  return style;
}

// The shared button style with its normal and pressed faces set.
GuiStyle& faceStyle(std::shared_ptr<eng::Texture> normal, std::shared_ptr<eng::Texture> active) {
  // Both faces are replaced on each call, a null texture included, so the previous button's
  // picture cannot show through. Use the returned reference before the next call, which changes
  // the same object.
  GuiStyle& style = gui::style_Gui();
  style.normal.background = std::move(normal);
  style.active.background = std::move(active);
  return style;
}

}  // namespace

eng::GuiStyle& gui::style_Gui() {
  // Built on the first call, so it exists even when a static initialiser elsewhere asks for it.
  static GuiStyle style;
  return style;
}

void gui::setup() {
  // setGUIScale comes through here on each call; this guard is what keeps the drawing scale from
  // being computed again.
  if (setUp_) return;
  setUp_ = true;
  style_Gui() = GuiStyle();
  rect = {0, 0, kCanvasWidth, kCanvasHeight};
  scalerect = rect;
  // The two axes scale independently: a 1280 x 720 screen gives about 1.333 across and 1.125 down,
  // so pictures stretch rather than keep their proportions.
  vect3 = {static_cast<float>(eng::Screen::width()) / kCanvasWidth,
           static_cast<float>(eng::Screen::height()) / kCanvasHeight, 0.1f};
  vect2 = {0, 0};
}

void gui::resetForTests() {
  // Has to be cleared before the setup call below, which would otherwise return at once and leave
  // the old scale and rectangles.
  setUp_ = false;
  skin_Gui.reset();
  isBackKeyPressed = false;
  backKeycount = 0;
  fallbackLabelStyle() = GuiStyle();
  setup();
}

// --- Canvas scaling ---

void gui::setGUIScale() {
  // Without this, a first pass that ran before any set-up would draw with the initial scale of 1.
  setup();
  Gui::setMatrix(eng::Mat4::scale(vect3));
}

void gui::setRect(float x, float y, float width, float height) { rect = {x, y, width, height}; }

eng::Rect gui::ScaleRect(float x, float y, float width, float height) {
  // The live screen size: after a resize, taps follow the new size while
  // drawing keeps the scale fixed at first use.
  const float sx = static_cast<float>(eng::Screen::width()) / kCanvasWidth;
  const float sy = static_cast<float>(eng::Screen::height()) / kCanvasHeight;
  // On a 1920 x 960 screen the factors are 2 and 1.5, so the canvas rectangle (420, 345, 152, 68)
  // becomes (840, 517.5, 304, 102) in pixels.
  scalerect = {x * sx, y * sy, width * sx, height * sy};
  return scalerect;
}

// --- Hit tests ---

eng::Vec2 gui::touchPoint() {
  // Reads touch 0 without checking that there is one; both callers establish that first.
  const eng::Vec2 p = eng::Application::isEditor()
                          ? eng::Vec2{eng::Input::mousePosition().x, eng::Input::mousePosition().y}
                          : eng::Input::getTouch(0).position;
  // Input counts y from the bottom and the canvas from the top: on a screen 1280 high, an input y
  // of 1200 becomes 80.
  return {p.x, static_cast<float>(eng::Screen::height()) - p.y};
}

bool gui::insideScaled(eng::Vec2 point, float x, float y, float width, float height) {
  // Overwrites scalerect even when the point misses. At scale 1, with neighbours spanning x 0 to
  // 100 and 100 to 200, a point at 100 belongs to the second alone.
  const eng::Rect r = ScaleRect(x, y, width, height);
  // Left and top edges in, right and bottom edges out.
  return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
}

bool gui::releasedTap() {
  // In the editor the mouse press itself counts as the tap, not its release.
  if (eng::Application::isEditor()) return eng::Input::getMouseButtonDown(0);
  if (eng::Input::touchCount() < 1) return false;
  const eng::Touch t = eng::Input::getTouch(0);
  return t.phase == eng::TouchPhase::Ended && t.tapCount == 1;
}

bool gui::getTouch(float x, float y, float width, float height) {
  if (!releasedTap()) return false;
  // Stored before the hit is decided, so vect2 changes on a miss too; without a tap it keeps its
  // last value.
  vect2 = touchPoint();
  // A miss leaves before the claim below, so the tap stays available to other controls.
  if (!insideScaled(vect2, x, y, width, height)) return false;
  // A mouse press in the editor is not claimed here; the rectangle alone decides.
  if (!eng::Application::isEditor()) {
    // The tap acts in the first pass that takes it, and only there.
    if (!Gui::releasedTapAvailable()) return false;
    Gui::acceptReleasedTap();
  }
  return true;
}

bool gui::Contains(float x, float y, float width, float height) {
  setRect(x, y, width, height);
  return getTouch(x, y, width, height);
}

// Unlike the four-number form, this one leaves the shared rect as it was.
bool gui::Contains(const eng::Rect& r) { return getTouch(r.x, r.y, r.width, r.height); }

bool gui::Contains_POS(float x, float y, float width, float height) {
  // No tap is claimed here, so a finger held inside the rectangle answers true on pass after pass.
  // In the editor only the frame of the mouse press counts.
  const bool touching =
      eng::Application::isEditor() ? eng::Input::getMouseButtonDown(0) : eng::Input::touchCount() >= 1;
  if (!touching) return false;
  vect2 = touchPoint();
  return insideScaled(vect2, x, y, width, height);
}

// --- Buttons ---

void gui::playClick(eng::GameObject* audioSource) {
  eng::GameObject* target = audioSource ? audioSource : GameHooks::get().clickSoundObject();
  MySound::playSound(SOUND_CLIP::BUTTON_CLICK, target, false);
}

bool gui::Button(float x, float y, float width, float height, IMAGE_TYPE normalImage_Id, IMAGE_TYPE activeImage_Id,
                 bool isTouchEnable, eng::GameObject* audioSource, const std::string& str_text) {
  setRect(x, y, width, height);
  GuiStyle& style = faceStyle(Images::getTexture(normalImage_Id), Images::getTexture(activeImage_Id));
  // The touch path asks first: the press's own click would claim the tap.
  const bool touched = isTouchEnable && getTouch(x, y, width, height);
  // Called whatever the hit test said, because this call also draws the button and keeps its place
  // among the controls of the pass.
  const bool clicked = Gui::button(rect, str_text, style);

  bool accepted = false;
  // While a back press is pending, an ordinary button's click is not enough; only the yes and no
  // pictures accept one. A hit on the touch path is still accepted by the last branch.
  if (clicked && !isBackKeyPressed) {
    accepted = true;
  } else if (clicked && isYesNo(normalImage_Id)) {
    // The answers of a back-key popup work while the press that opened it is pending.
    accepted = true;
  } else if (isBackKeyPressed && isBackButton(normalImage_Id)) {
    // The virtual back click: the first back button drawn after a press acts as tapped.
    isBackKeyPressed = false;
    // No click is needed on this branch, so the caller can get true in whichever GUI pass draws
    // the button first. Clearing the flag keeps one press from working a second back button.
    accepted = true;
  } else if (touched) {
    if (isBackButton(normalImage_Id)) isBackKeyPressed = false;
    accepted = true;
  }
  if (!accepted) return false;
  // All accepting branches meet here, so a press seen by both the hit test and the platform button
  // sounds once.
  playClick(audioSource);
  return true;
}

bool gui::Button(float x, float y, float width, float height, std::shared_ptr<eng::Texture> texturenormal,
                 std::shared_ptr<eng::Texture> textactive, const std::string& str_text) {
  setRect(x, y, width, height);
  GuiStyle& style = faceStyle(std::move(texturenormal), std::move(textactive));
  // This form plays no click and ignores the back flag, so the caller handles both if it needs
  // them.
  return Gui::button(rect, str_text, style);
}

bool gui::Button(float x, float y, float width, float height, const std::string& str_text) {
  if (isBackKeyPressed) return false;
  setRect(x, y, width, height);
  if (!Gui::button(rect, str_text)) return false;
  playClick(nullptr);
  return true;
}

bool gui::Button(float x, float y, float width, float height, const std::string& str_text,
                 const eng::GuiStyle& style) {
  if (isBackKeyPressed) return false;
  setRect(x, y, width, height);
  if (!Gui::button(rect, str_text, style)) return false;
  playClick(nullptr);
  return true;
}

bool gui::RepeatButton(float x, float y, float width, float height, IMAGE_TYPE normalImage_Id,
                       IMAGE_TYPE activeImage_Id, const std::string& str_text) {
  setRect(x, y, width, height);
  GuiStyle& style = faceStyle(Images::getTexture(normalImage_Id), Images::getTexture(activeImage_Id));
  // The platform's answer goes straight back, with no click sound and no look at the back flag.
  return Gui::repeatButton(rect, str_text, style);
}

bool gui::ToggleButton(float x, float y, float width, float height, IMAGE_TYPE offImage_Id, IMAGE_TYPE onImage_Id,
                       bool toggleFlag, eng::GameObject* audioSource) {
  setRect(x, y, width, height);
  const bool tapped = getTouch(x, y, width, height);
  if (tapped) playClick(audioSource);
  // The face follows the value passed in, so a tap shows its new picture only once the caller
  // passes the returned value back.
  const GuiContent face(Images::getTexture(toggleFlag ? onImage_Id : offImage_Id));
  // With toggleFlag false, a claimed tap leaves value false here and the check below makes it
  // true. If the toggle already answered true, the values differ and the check does not flip it
  // back.
  bool value = Gui::toggle(rect, toggleFlag, face, GuiStyle::none());
  // The hit test took the tap before the toggle's own click could see it;
  // flip here so a tap still flips the toggle once. A disabled GUI (a lock,
  // or a popup on top) keeps the value, as the toggle itself would.
  if (tapped && Gui::enabled() && value == toggleFlag) value = !toggleFlag;
  return value;
}

// The texts come in the order on, off, while the picture form takes off, on.
bool gui::ToggleButton(float x, float y, float width, float height, const std::string& On_text,
                       const std::string& OFF_text, bool toggleFlag, eng::GameObject* audioSource) {
  setRect(x, y, width, height);
  const bool tapped = getTouch(x, y, width, height);
  if (tapped) playClick(audioSource);
  bool value = Gui::toggle(rect, toggleFlag, toggleFlag ? On_text : OFF_text);
  if (tapped && Gui::enabled() && value == toggleFlag) value = !toggleFlag;
  return value;
}

// --- Containers and fields ---

void gui::Window(int id, float x, float y, float width, float height, const std::function<void(int)>& func,
                 const std::string& str_text, const eng::GuiStyle& style) {
  setRect(x, y, width, height);
  Gui::window(id, rect, func, str_text, style);
}

// Hit tests in this class know nothing of groups: getTouch and the Contains forms read their
// numbers from the canvas corner, even between BeginGroup and EndGroup.
void gui::BeginGroup(float x, float y, float width, float height, const std::string& str_text) {
  setRect(x, y, width, height);
  if (str_text.empty())
    Gui::beginGroup(rect);
  else
    Gui::beginGroup(rect, str_text, GuiStyle::none());
}

// Each BeginGroup needs its own call to this, also on paths that leave a screen early.
void gui::EndGroup() { Gui::endGroup(); }

std::string gui::TextField(float x, float y, float width, float height, const std::string& str_text) {
  setRect(x, y, width, height);
  // The edited text is only returned, so the caller has to keep it and pass it in again on the
  // next pass.
  return Gui::textField(rect, str_text);
}

std::string gui::TextField(float x, float y, float width, float height, const std::string& str_text,
                           const eng::GuiStyle& style) {
  setRect(x, y, width, height);
  return Gui::textField(rect, str_text, -1, style);
}

std::string gui::PasswordField(float x, float y, float width, float height, const std::string& str_text,
                               char mask) {
  setRect(x, y, width, height);
  // Plain char may be signed: a mask byte of 0xE9 would widen to -23, and the cast makes it 233.
  return Gui::passwordField(rect, str_text, static_cast<unsigned char>(mask));
}

std::string gui::PasswordField(float x, float y, float width, float height, const std::string& str_text,
                               char mask, const eng::GuiStyle& style) {
  // The platform's password field draws with the skin's text-field look.
  (void)style;
  return PasswordField(x, y, width, height, str_text, mask);
}

// --- Drawing ---

void gui::DrawTexture(float x, float y, float width, float height, IMAGE_TYPE Image_Id) {
  // A zero-size control first, as every image draw of the game has one.
  Gui::button(eng::Rect{0, 0, 0, 0}, GuiContent::none(), GuiStyle::none());
  setRect(x, y, width, height);
  // The zero-size control above is made before this check, so a missing picture does not change
  // the number of controls in the pass.
  if (auto tex = Images::getTexture(Image_Id)) Gui::drawTexture(rect, tex);
}

void gui::DrawTexture(float x, float y, float width, float height, const std::shared_ptr<eng::Texture>& tex) {
  setRect(x, y, width, height);
  // No control is made here, so replacing the IMAGE_TYPE form with this one shifts the order of
  // the controls that follow.
  if (tex) Gui::drawTexture(rect, tex);
}

void gui::drawLabel(const std::string& text, int fontSize, bool setSize, eng::Color color,
                    eng::TextAnchor alignment) {
  if (!skin_Gui) skin_Gui = eng::Resources::load<eng::GuiSkin>("FontSkin/FontSkin");
  GuiStyle& style = skin_Gui ? skin_Gui->label : fallbackLabelStyle();
  style.normal.textColor = color;
  if (setSize) style.fontSize = fontSize;
  // Colour and alignment are set anew for each label and so do not carry over to the next one, as
  // the size can.
  style.alignment = alignment;
  // The position comes from the shared rect, so callers must run setRect before drawLabel.
  Gui::label(rect, text, style);
}

void gui::Label(float x, float y, float width, float height, const std::string& str_text) {
  setRect(x, y, width, height);
  // The 0 is only a filler; with setSize false it does not reach the style.
  drawLabel(str_text, 0, false, eng::Color::white(), eng::TextAnchor::UpperLeft);
}

void gui::Label(float x, float y, float width, float height, const std::string& str_text, int FontSize) {
  setRect(x, y, width, height);
  drawLabel(str_text, FontSize, true, eng::Color::white(), eng::TextAnchor::UpperLeft);
}

void gui::Label(float x, float y, float width, float height, const std::string& str_text, int FontSize,
                eng::Color fontColor) {
  setRect(x, y, width, height);
  drawLabel(str_text, FontSize, true, fontColor, eng::TextAnchor::UpperLeft);
}

void gui::Label(float x, float y, float width, float height, const std::string& str_text, int FontSize,
                eng::Color fontColor, eng::TextAnchor alignment) {
  setRect(x, y, width, height);
  drawLabel(str_text, FontSize, true, fontColor, alignment);
}
