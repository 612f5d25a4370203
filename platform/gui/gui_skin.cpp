/*
 * Builds GUI skins in two ways: createDefault() assembles the built-in look from small generated
 * textures, and fromJson() starts from that look and overwrites what the JSON names. The read
 * helpers change an existing style in place, so an absent key leaves the built-in value standing.
 * registerLoader() connects fromJson() to the resource system, which hands it the bytes of a .json
 * file. Both builders return a new skin each time, so editing the styles of one skin leaves the
 * others alone.
 */
#include "platform/gui/gui_skin.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/font.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// A small panel image: a flat fill with a one-pixel frame, lighter at the top.
std::shared_ptr<Texture> panel(const char* name, Color fill, Color frame, int size = 16) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
      // The frame covers the first and last rows, so at size 16 the fill runs from 1.0875 times
      // its colour at y = 1 down to 0.925 times at y = 14.
      Color c = edge ? frame : fill * (1.1f - 0.2f * static_cast<float>(y) / static_cast<float>(size));
      // Alpha is set again so that the shading factor cannot alter it; a translucent panel stays
      // equally translucent from top to bottom.
      c.a = edge ? frame.a : fill.a;
      const Color32 b = c.toBytes();
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = b.r;
      p[1] = b.g;
      p[2] = b.b;
      p[3] = b.a;
    }
  }
  return Texture::create(name, size, size, std::move(px));
}

GuiStyle textStyle(const char* name, TextAnchor anchor, Color color) {
  GuiStyle s;
  s.name = name;
  s.alignment = anchor;
  // GuiStyleState starts with black text, so all six states get the colour now. A state that is
  // given only a background later, such as the button's hover, then already has the right text.
  s.normal.textColor = s.hover.textColor = s.active.textColor = color;
  s.onNormal.textColor = s.onHover.textColor = s.onActive.textColor = color;
  return s;
}

// Writes out only after every element has proved to be a number, so a bad array leaves the
// caller's colour as it was. Three elements give an alpha of 1.
bool readColor(const Json& j, Color& out) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  return true;
}

// Takes exactly four numbers in the order left, right, top, bottom; anything else returns false
// with out unchanged.
bool readOffset(const Json& j, RectOffset& out) {
  if (!j.is_array() || j.size() != 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return true;
}

// A path that starts with '/' is read straight from disk, and any other goes through Resources.
// Null means the font could not be had, and callers must expect it.
std::shared_ptr<Font> loadFont(const std::string& path) {
  if (!path.empty() && path[0] == '/') {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened and an empty one both end up here with no bytes.
    if (bytes.empty()) return nullptr;
    std::string name = path.substr(path.find_last_of('/') + 1);
    // "/fonts/Sans.ttf" becomes "Sans"; a name without a dot is kept whole, since substr takes
    // npos as the rest of the string.
    name = name.substr(0, name.find_last_of('.'));
    return Font::create(name, std::move(bytes));
  }
  return Resources::load<Font>(path);
}

void readState(const Json& j, GuiStyleState& state, const std::string& where) {
  if (!j.is_object()) {
    log::warning("GUI skin: " + where + " is not an object");
    return;
  }
  // j is const, and operator[] on a const JSON object needs the key to exist, so each lookup in
  // these readers must follow a contains() test.
  if (j.contains("background")) {
    const auto& bg = j["background"];
    if (bg.is_string()) {
      // The result is stored even when it is null. For a state other than normal, a null
      // background also gives up its text colour, because GuiStyle::resolve() then picks another
      // state.
      state.background = Resources::load<Texture>(bg.get<std::string>());
      if (!state.background) log::warning("GUI skin: " + where + " background '" + bg.get<std::string>() + "' not found");
    } else if (bg.is_null()) {
      // An explicit null removes the built-in background, while leaving the key out keeps it.
      state.background = nullptr;
    }
  }
  if (j.contains("textColor") && !readColor(j["textColor"], state.textColor))
    log::warning("GUI skin: " + where + ".textColor must be [r, g, b] or [r, g, b, a]");
}

void readStyle(const Json& j, GuiStyle& style, const std::string& where) {
  if (!j.is_object()) {
    log::warning("GUI skin: " + where + " is not an object");
    return;
  }
  if (j.contains("fontSize") && j["fontSize"].is_number()) style.fontSize = j["fontSize"].get<int>();
  // The style-wide colour has to be applied before the per-state objects below. With a white
  // "textColor" and a red one inside "hover", hover ends up red and the other five states white.
  if (j.contains("textColor")) {
    Color c;
    if (readColor(j["textColor"], c)) {
      style.normal.textColor = style.hover.textColor = style.active.textColor = c;
      style.onNormal.textColor = style.onHover.textColor = style.onActive.textColor = c;
    } else {
      log::warning("GUI skin: " + where + ".textColor must be [r, g, b] or [r, g, b, a]");
    }
  }
  if (j.contains("alignment")) {
    const auto& a = j["alignment"];
    if (!a.is_string() || !textAnchorFromName(a.get<std::string>(), style.alignment))
      log::warning("GUI skin: " + where + ".alignment is not an anchor name");
  }
  if (j.contains("wordWrap") && j["wordWrap"].is_boolean()) style.wordWrap = j["wordWrap"].get<bool>();
  // "Clip" is matched exactly; every other string selects Overflow.
  if (j.contains("clipping") && j["clipping"].is_string())
    style.clipping = j["clipping"].get<std::string>() == "Clip" ? TextClipping::Clip : TextClipping::Overflow;
  if (j.contains("padding")) readOffset(j["padding"], style.padding);
  if (j.contains("border")) readOffset(j["border"], style.border);
  if (j.contains("fixedWidth") && j["fixedWidth"].is_number()) style.fixedWidth = j["fixedWidth"].get<float>();
  if (j.contains("fixedHeight") && j["fixedHeight"].is_number()) style.fixedHeight = j["fixedHeight"].get<float>();
  if (j.contains("font") && j["font"].is_string()) {
    // A font that fails to load leaves null here, so the style draws with the skin's font.
    style.font = loadFont(j["font"].get<std::string>());
    if (!style.font) log::warning("GUI skin: " + where + ".font not found");
  }
  // Pairs each JSON key with a pointer to the member it fills, so one loop serves all six states.
  // A new state needs an entry here to be readable from JSON.
  const std::pair<const char*, GuiStyleState GuiStyle::*> states[] = {
      {"normal", &GuiStyle::normal},     {"hover", &GuiStyle::hover},     {"active", &GuiStyle::active},
      {"onNormal", &GuiStyle::onNormal}, {"onHover", &GuiStyle::onHover}, {"onActive", &GuiStyle::onActive}};
  for (const auto& [key, member] : states)
    if (j.contains(key)) readState(j[key], style.*member, where + "." + key);
}

}  // namespace

std::shared_ptr<GuiSkin> GuiSkin::createDefault() {
  auto skin = std::make_shared<GuiSkin>();
  skin->setName("DefaultSkin");
  const Color text{0.92f, 0.92f, 0.92f, 1};
  const Color frame{0.1f, 0.1f, 0.12f, 1};

  skin->label = textStyle("label", TextAnchor::UpperLeft, text);
  skin->label.wordWrap = true;

  skin->button = textStyle("button", TextAnchor::MiddleCenter, text);
  skin->button.normal.background = panel("gui_button", {0.36f, 0.38f, 0.42f, 1}, frame);
  skin->button.hover.background = panel("gui_button_hover", {0.44f, 0.46f, 0.5f, 1}, frame);
  skin->button.active.background = panel("gui_button_active", {0.22f, 0.24f, 0.28f, 1}, frame);
  skin->button.padding = {6, 6, 3, 3};

  // Copied from the finished button, so it must come after the button's setup. The copy shares the
  // button's textures and adds only the images for the on states.
  skin->toggle = skin->button;
  skin->toggle.name = "toggle";
  // onHover gets no background, so a toggle that is on resolves to onNormal under the pointer and
  // keeps its blue panel.
  skin->toggle.onNormal.background = panel("gui_toggle_on", {0.2f, 0.45f, 0.75f, 1}, frame);
  skin->toggle.onActive.background = panel("gui_toggle_on_active", {0.15f, 0.35f, 0.6f, 1}, frame);

  skin->box = textStyle("box", TextAnchor::UpperCenter, text);
  skin->box.normal.background = panel("gui_box", {0.1f, 0.1f, 0.12f, 0.6f}, {0.3f, 0.3f, 0.32f, 0.8f});
  skin->box.padding = {4, 4, 4, 4};

  skin->window = textStyle("window", TextAnchor::UpperCenter, text);
  skin->window.normal.background = panel("gui_window", {0.16f, 0.17f, 0.2f, 0.95f}, frame);
  skin->window.padding = {8, 8, 4, 8};

  skin->textField = textStyle("textField", TextAnchor::MiddleLeft, text);
  skin->textField.normal.background = panel("gui_textfield", {0.08f, 0.08f, 0.1f, 1}, {0.4f, 0.4f, 0.45f, 1});
  skin->textField.padding = {4, 4, 2, 2};
  skin->textField.clipping = TextClipping::Clip;

  skin->scrollView = textStyle("scrollView", TextAnchor::UpperLeft, text);

  skin->verticalScrollbar.name = "verticalScrollbar";
  skin->verticalScrollbar.normal.background = panel("gui_scrollbar", {0.12f, 0.12f, 0.14f, 0.8f}, frame);
  skin->verticalScrollbar.fixedWidth = 16;
  skin->verticalScrollbarThumb.name = "verticalScrollbarThumb";
  skin->verticalScrollbarThumb.normal.background = panel("gui_scroll_thumb", {0.5f, 0.52f, 0.56f, 1}, frame);
  // The horizontal bar starts as a copy of the vertical one, so the fixed width of 16 must be
  // cleared before the thickness is given as a height.
  skin->horizontalScrollbar = skin->verticalScrollbar;
  skin->horizontalScrollbar.name = "horizontalScrollbar";
  skin->horizontalScrollbar.fixedWidth = 0;
  skin->horizontalScrollbar.fixedHeight = 16;
  skin->horizontalScrollbarThumb = skin->verticalScrollbarThumb;
  skin->horizontalScrollbarThumb.name = "horizontalScrollbarThumb";
  return skin;
}

std::shared_ptr<GuiSkin> GuiSkin::fromJson(std::string_view text, std::string name) {
  // With exceptions off, malformed text comes back as a discarded value, which the next test turns
  // into null.
  const Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    log::error("GUI skin '" + name + "': not a JSON object");
    return nullptr;
  }
  try {
    // Every style is complete before any key is read, which is why a file can name just the few
    // values it changes.
    auto skin = createDefault();
    skin->setName(name);
    if (j.contains("font")) {
      if (j["font"].is_string()) {
        const std::string path = j["font"].get<std::string>();
        skin->font = loadFont(path);
        if (!skin->font) log::warning("GUI skin '" + skin->name() + "': font '" + path + "' not found; using the system font");
      }
    }
    // Zero or a negative size becomes 1 here. Only a style's own fontSize uses 0 to mean the
    // skin's size.
    if (j.contains("fontSize") && j["fontSize"].is_number()) skin->fontSize = std::max(1, j["fontSize"].get<int>());
    const std::pair<const char*, GuiStyle GuiSkin::*> styles[] = {
        {"label", &GuiSkin::label},
        {"button", &GuiSkin::button},
        {"box", &GuiSkin::box},
        {"window", &GuiSkin::window},
        {"toggle", &GuiSkin::toggle},
        {"textField", &GuiSkin::textField},
        {"scrollView", &GuiSkin::scrollView},
        {"verticalScrollbar", &GuiSkin::verticalScrollbar},
        {"verticalScrollbarThumb", &GuiSkin::verticalScrollbarThumb},
        {"horizontalScrollbar", &GuiSkin::horizontalScrollbar},
        {"horizontalScrollbarThumb", &GuiSkin::horizontalScrollbarThumb},
    };
    for (const auto& [key, member] : styles)
      if (j.contains(key)) readStyle(j[key], (*skin).*member, skin->name() + "." + key);
    return skin;
  } catch (const std::exception& e) {
    log::error("GUI skin '" + name + "': " + e.what());
    return nullptr;
  }
}

void GuiSkin::registerLoader() {
  Resources::registerLoader<GuiSkin>({".json"}, [](const std::string& fullPath, const std::vector<uint8_t>& bytes) {
    // "skins/dark.json" gives the skin name "dark", which then prefixes the warnings about its
    // styles.
    std::string name = fullPath.substr(fullPath.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    return fromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
  });
}

}  // namespace eng
