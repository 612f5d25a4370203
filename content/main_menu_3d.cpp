#include "content/main_menu_3d.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/figure_builder.h"
#include "content/gacha_layout.h"
#include "content/ground_looks.h"
#include "content/ground_scenes.h"
#include "content/match_templates.h"
#include "content/scene_parts.h"
#include "field/clip_timings.h"
#include "framework/image_type.h"
#include "framework/images.h"
#include "framework/swipe_control.h"
#include "framework/swipe_scrollable_objects.h"
#include "match/challenge_result_plane.h"
#include "match/store.h"
#include "match/sub_challenges_unlock.h"
#include "framework/my_sound.h"
#include "framework/sound_clip.h"
#include "menus/enable_star.h"
#include "menus/gacha_manager.h"
#include "menus/gacha_scene_components.h"
#include "menus/in_game_coin.h"
#include "menus/stadium_rotation.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/blur_effect.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/primitives.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/font.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"

namespace content {

using eng::Vec3;

namespace {

// Far from the backdrop's ground, seen only by the result cameras.
const Vec3 kStagingAt{6000, 0, 0};

std::shared_ptr<eng::Material> picture(const std::string& name, IMAGE_TYPE image) {
  auto m = eng::Material::create(name, eng::Color::white(), Images::getTexture(image));
  m->setLit(false);
  m->setDoubleSided(true);
  return m;
}

eng::GameObject* text3d(const std::string& name, eng::GameObject* parent, const std::string& text, Vec3 pos, float size = 1) {
  auto* go = parts::empty(name, parent, pos);
  auto* t = go->addComponent<eng::TextMesh>();
  t->setText(text);
  t->setCharacterSize(size);
  t->setFont(eng::Resources::load<eng::Font>("Font/Graduate-Regular"));
  t->setAnchor(eng::TextAnchor::MiddleCenter);
  return go;
}

eng::GameObject* tile(const std::string& name, eng::GameObject* parent, Vec3 pos, const std::shared_ptr<eng::Material>& m,
                      float w = 8, float h = 10) {
  return parts::mesh(name, parent, eng::primitives::quad(w, h), m, pos);
}

// The result diorama: the oval with cheerleaders dancing, seen by the result cameras.
void resultStaging() {
  auto* prefab = parts::empty("BRIT OVAL PREFAB", nullptr, kStagingAt);
  auto grass = parts::flat("StagingGrass", eng::Color::fromBytes(63, 143, 58));
  parts::mesh("Field", prefab, eng::primitives::disc(160, 48), grass);
  parts::mesh("Pitch", prefab, eng::primitives::plane(15, 110, 1), parts::flat("StagingPitch", eng::Color::fromBytes(200, 178, 122)),
              {0, 0.05f, 0});
  auto stand = parts::flat("StagingStand", eng::Color::fromBytes(42, 91, 184));
  for (int i = 0; i < 5; ++i)
    parts::mesh("Stand", prefab, eng::primitives::box({60, 14.0f + i * 6, 14}), stand, {-120.0f + i * 60, 7.0f + i * 3, 150});
  auto cheerKit = texturedMaterial("StagingCheerGirls", "CricketTeamTextures/CheerGirls/CheerGirls");
  for (int i = 0; i < 4; ++i) {
    Figure g = buildFigure("CheerGirl" + std::to_string(i + 1), FigureKind::CheerGirl, {cheerKit, nullptr, nullptr},
                           &prefab->transform());
    g.root->transform().setLocalPosition({-9.0f + i * 6.0f, 0, 40});
    g.root->transform().setLocalEulerAngles({0, 180, 0});
    const std::string clip(clip_timings::kCheerGirlsDance.name);
    addClips(*g.animation, {clip});
    g.animation->setClip(eng::Resources::load<eng::AnimationClip>("AnimationClips/" + clip));
  }
  for (auto [name, pos, target] : {std::tuple{"YouWin_CheerGirl_Camera", Vec3{0, 8, 12}, Vec3{0, 5, 40}},
                                   std::tuple{"LoseGround_Camera", Vec3{-60, 30, -120}, Vec3{0, 0, 30}},
                                   std::tuple{"TieTexture_Camera", Vec3{60, 20, -80}, Vec3{0, 2, 20}}})
    parts::camera(name, kStagingAt + pos, kStagingAt + target, 45, false);

  // The duck of a duck-out, and the challenge result plane.
  auto* duck = parts::empty("DuckObject", nullptr, kStagingAt + Vec3{0, 6, 30});
  tile("DuckPlane", duck, {}, picture("DuckPlane", IMAGE_TYPE::TEX_DUCK_SPRITE), 9.3f, 6.9f);
  parts::mesh("DuckShadow", duck, eng::primitives::disc(2.5f, 16), parts::flat("DuckShadow", {0, 0, 0, 0.4f}, false), {0, -5.8f, 0});
  auto* awesome = tile("AwesomePlane", nullptr, kStagingAt + Vec3{0, 8, 15},
                       picture("AwesomePlane", IMAGE_TYPE::TEX_QUICKCHALLENGE_TEXT_AWESOME), 14, 3);
  parts::empty("ChallengesEffects")->addComponent<ChallengesEffects>()->AwesomeText = awesome;

  // The coins counter of the result screen: seven digit plates, rightmost first.
  auto* coins = parts::empty("InGameCoin", nullptr, kStagingAt + Vec3{0, 12, 30});
  auto* counter = coins->addComponent<InGameCoin>();
  for (int d = 0; d < 10; ++d) counter->numbers[static_cast<size_t>(d)] = eng::Resources::load<eng::Texture>("TEXTURES/Digits/" + std::to_string(d));
  for (int i = 0; i < 7; ++i) {
    auto m = eng::Material::create("CoinDigit" + std::to_string(i), eng::Color::white(), counter->numbers[0]);
    m->setBlendMode(eng::BlendMode::AlphaBlend);
    m->setLit(false);
    counter->NumFonts[static_cast<size_t>(i)] = tile("Digit" + std::to_string(i + 1), coins, {3.0f - i * 1.0f, 0, 0}, m, 0.9f, 1.4f);
  }
}

// The carousels stand where their rows put their tiles (world x from 0 along
// the row, z = -313), in front of a camera of their own that never turns and
// sees only their layer, drawn over the blurred stadium. Their rows stay
// hidden until their screen shows them.
constexpr float kCarouselY = 40;
constexpr float kTileStep = 26;  // between tile centres along a row
const Vec3 kCarouselAt{0, kCarouselY, SwipeScrollableObjects::kFrontDepth};

void onCarouselLayer(eng::GameObject* go) {
  go->setLayer(parts::kCarouselLayer);
  for (eng::Transform* child : go->transform().children()) onCarouselLayer(&child->gameObject());
}

// The camera of the carousels: it sees their layer only, drawn over the scene's own cameras.
void carouselCamera(int depth, eng::GameObject* parent = nullptr) {
  const Vec3 at = parent ? Vec3{} : kCarouselAt;
  eng::Camera* carousel = parts::camera("CarouselCamera", at + Vec3{0, 0, -78}, at, 40, true, parent);
  carousel->setDepth(static_cast<float>(depth));
  carousel->setClearFlags(eng::CameraClearFlags::Depth);
  carousel->setCullingMask(1u << parts::kCarouselLayer);
}

eng::GameObject* carouselRoot(const std::string& name) {
  // Facing the carousel camera, which looks along +z, so a row runs left to right.
  return parts::empty(name, nullptr, kCarouselAt);
}

eng::GameObject* hiddenRow(const std::string& name, eng::GameObject* root) {
  auto* row = parts::empty(name, root);
  row->setActive(false);
  return row;
}

template <class Row>
void rowSpacing(Row* row, size_t tiles) {
  row->minXPos = 0;
  row->maxXPos = kTileStep * static_cast<float>(tiles > 1 ? tiles - 1 : 0);
}

eng::GameObject* batBowlSelection() {
  auto* root = carouselRoot("BatBowlSelection");
  auto* ring = hiddenRow("Options", root);
  // The play modes by child: the screen takes option 0 (bowling) from child 1,
  // option 1 (bat and bowl) from child 0 and option 2 (batting) from child 2.
  // Each card shows its figure (batting, bowling or both) and caption; the
  // screen tints the chosen one white and the others grey.
  const char* captions[3] = {"BAT & BOWL", "BOWLING", "BATTING"};
  const IMAGE_TYPE cards[3] = {IMAGE_TYPE::BTN_BAT_BOWL_NORMAL, IMAGE_TYPE::BTN_BOWLING_ONLY_NORMAL,
                               IMAGE_TYPE::BTN_BATTING_ONLY_NORMAL};
  std::vector<eng::GameObject*> children;
  for (int i = 0; i < 3; ++i) {
    auto card = picture(std::string("Option") + captions[i], cards[i]);
    card->setBlendMode(eng::BlendMode::AlphaBlend);  // the card's rounded corners
    children.push_back(tile(captions[i], ring, {}, card, 22, 28));
  }
  // Swiped in option order, so the row's selection is the play mode.
  auto* ctrl = ring->addComponent<SwipeControl1>();
  auto* scroll = ring->addComponent<SwipeScrollableObjects>();
  scroll->swipeCtrl = ctrl;
  for (size_t child : {1u, 0u, 2u}) scroll->obj.emplace_back(children[child]);
  rowSpacing(scroll, scroll->obj.size());
  for (size_t k = 0; k < scroll->obj.size(); ++k) scroll->obj[k]->transform().setLocalPosition({k * kTileStep, 0, 0});
  return root;
}

// The store's three items as cards, a little above the carousels' middle so
// the side cards and the names stay clear of BACK and PURCHASE (y 435) and
// of the page dots (y 485) the store draws under them.
eng::GameObject* inAppSelection() {
  auto* root = carouselRoot("InAppSelection");
  auto* row = hiddenRow("Items", root);
  // The paging control and the row sit on the panel, so only a shown row takes drags.
  auto* ctrl = row->addComponent<SwipeControl1>();
  auto* scroll = row->addComponent<SwipeScrollableObjects>();
  scroll->swipeCtrl = ctrl;
  // Each card has a material of its own: the store tints the one chosen white and the others grey.
  constexpr float kCardRise = 6;
  const std::pair<const char*, const char*> items[3] = {{"BAT 5000", "TEXTURES/TEX_STORE_ITEM_BAT1"},
                                                        {"POWER-UPS", "TEXTURES/TEX_STORE_ITEM_POWERUPS"},
                                                        {"BAT 10000", "TEXTURES/TEX_STORE_ITEM_BAT2"}};
  for (int i = 0; i < 3; ++i) {
    auto card = eng::Material::create(std::string("Item") + items[i].first, eng::Color::white(),
                                      eng::Resources::load<eng::Texture>(items[i].second));
    card->setLit(false);
    card->setBlendMode(eng::BlendMode::AlphaBlend);  // the card's rounded corners
    scroll->obj.emplace_back(tile(items[i].first, row, {i * kTileStep, kCardRise, 0}, card, 18, 22.5f));
  }
  rowSpacing(scroll, scroll->obj.size());
  return root;
}

// A row of challenge tiles under "BackGround/Objects".
eng::GameObject* tileRow(eng::GameObject* root, int tiles, const std::string& prefix) {
  auto* row = hiddenRow("Panel", root);
  auto* objects = parts::empty("Objects", parts::empty("BackGround", row));
  for (int i = 0; i < tiles; ++i) (void)parts::empty(prefix.empty() ? std::to_string(i + 1) : prefix + std::to_string(i + 1),
                                                     objects, {i * kTileStep, 0, 0});
  return objects;
}

// The plate of a challenge tile and the star a tile shows.
std::shared_ptr<eng::Material> tilePicture(const std::string& name, const char* path) {
  auto m = eng::Material::create(name, eng::Color::white(), eng::Resources::load<eng::Texture>(path));
  m->setLit(false);
  m->setBlendMode(eng::BlendMode::AlphaBlend);
  return m;
}

eng::GameObject* quickChallenges() {
  auto* root = carouselRoot("QuickChallenges");
  auto* objects = tileRow(root, 5, "League");
  auto plate = tilePicture("LeaguePlate", "TEXTURES/TEX_CHALLENGE_TILE");
  auto star = tilePicture("LeagueStar", "TEXTURES/TEX_CHALLENGE_STAR");
  // The screen puts the lock pictures on it.
  auto lock = tilePicture("Lock", "TEXTURES/TEX_QUICKCHALLENGE_LOCK");
  for (size_t i = 0; i < objects->transform().childCount(); ++i) {
    auto* t = &objects->transform().getChild(i)->gameObject();
    tile("Plate", t, {0, 0, 0.1f}, plate, 22, 28);
    text3d("title", t, "LEAGUE " + std::to_string(i + 1), {0, 9.5f, -0.2f}, 1.3f);
    // The star total reads " = 5 / 45" after the star standing left of it.
    if (i < 2) {
      text3d("trophyStarValue", t, " = 0 / 45", {1.6f, -9, -0.2f}, 1.4f);
      tile("Star", t, {-5.6f, -9, -0.2f}, star, 3.4f, 3.4f);
    }
    tile("Lock", t, {0, 0, -0.1f}, lock, 10, 10);
  }
  auto* panel = &root->transform().getChild(0)->gameObject();
  auto* ctrl = panel->addComponent<SwipeControl2>();
  auto* scroll = panel->addComponent<SwipeScrollableObjects1>();
  scroll->swipeCtrl = ctrl;
  for (size_t i = 0; i < objects->transform().childCount(); ++i) scroll->obj.emplace_back(&objects->transform().getChild(i)->gameObject());
  rowSpacing(scroll, scroll->obj.size());
  return root;
}

// A round tile: "ROUND" over the round's number, and under them the strip the
// screen sets (three empty star slots when the round is open, a lock when it
// is not) with the stars won standing in its slots.
eng::GameObject* subChallenges(const std::string& name) {
  auto* root = carouselRoot(name);
  auto* objects = tileRow(root, 15, "");
  auto plate = tilePicture("RoundPlate", "TEXTURES/TEX_CHALLENGE_TILE");
  auto strip = tilePicture("RoundStrip", "TEXTURES/TEXT_QUICKCHALLENGE_LOCK_STRIP");
  auto star = tilePicture("RoundStar", "TEXTURES/TEX_CHALLENGE_STAR");
  constexpr float kStripW = 18, kStripY = -7.5f;
  for (size_t i = 0; i < objects->transform().childCount(); ++i) {
    auto* t = &objects->transform().getChild(i)->gameObject();
    tile("Strip", t, {0, kStripY, -0.05f}, strip, kStripW, kStripW / 4);  // child 0: the strip renderer
    tile("Plate", t, {0, 0, 0.1f}, plate, 22, 28);
    const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
    text3d("textHeading", t, number, {0, 2.5f, -0.2f}, 3.2f);
    text3d("title", t, "ROUND", {0, 9.5f, -0.2f}, 1.3f);
    // The stars stand over the strip's slots, at a quarter, a half and three quarters of it.
    auto* l = parts::empty("Lock", t, {0, kStripY, -0.15f});
    for (int s = 1; s <= 3; ++s)
      tile("titleStar" + std::to_string(s), l, {(s - 2) * kStripW / 4, 0, 0}, star, 3.6f, 3.6f);
  }
  auto* panel = &root->transform().getChild(0)->gameObject();
  auto* ctrl = panel->addComponent<SwipeControl3>();
  auto* scroll = panel->addComponent<SwipeScrollableObjects2>();
  scroll->swipeCtrl = ctrl;
  for (size_t i = 0; i < objects->transform().childCount(); ++i) scroll->obj.emplace_back(&objects->transform().getChild(i)->gameObject());
  rowSpacing(scroll, scroll->obj.size());
  return root;
}

eng::GameObject* achievementBatting() {
  auto* root = carouselRoot("AchievementBatting");
  auto* panel = hiddenRow("Panel", root);
  auto* tiles = parts::empty("Tiles", panel);
  auto plate = parts::flat("AchievementPlate", eng::Color::fromBytes(30, 50, 90), false);
  for (int i = 0; i < 13; ++i) {
    auto* t = parts::empty("Tile" + std::to_string(i + 1), tiles, {0, 15.0f - i * 2.5f, 0});
    tile("Plate", t, {}, plate, 44, 2.2f);
    text3d("Title", t, "", {-20, 0, -0.2f}, 0.8f);
    text3d("Condition", t, "", {2, 0, -0.2f}, 0.6f);
  }
  return root;
}

}  // namespace

void buildMainMenu3D(eng::Camera& cam) {
  eng::RenderSettings::setSkybox(eng::Resources::load<eng::Material>("SkyBox/Sunny3 Skybox"));
  // The menu camera turns over the middle of whichever ground is loaded.
  cam.setClearFlags(eng::CameraClearFlags::Skybox);
  cam.setFieldOfView(50);
  cam.setFarClipPlane(2500);
  cam.transform().setPosition({0, 40, 0});
  cam.transform().setEulerAngles({12, 0, 0});
  auto* blur = cam.gameObject().addComponent<eng::BlurEffect>();
  blur->setIterations(1);
  blur->setEnabled(false);

  resultStaging();
  parts::empty("Store")->addComponent<Store>();
  auto* ladder = parts::empty("SubChallenges_Unlock");
  ladder->addComponent<SubChallenges_Unlock>();
  ladder->addComponent<EnableStar>();
  auto* backdrop = parts::empty("StadiumRotation")->addComponent<StadiumRotation>();
  for (const auto& g : ground_looks::kLooks) backdrop->_StadiumNameList.emplace_back(g.name);
  backdrop->mMainMenuCamera = &cam;
  backdrop->mCameraFlter = blur;
  backdrop->_BritOvalObject = eng::GameObject::find("BRIT OVAL PREFAB");
  backdrop->_Speed = 10;
  backdrop->_ClockWise = true;

  // Built in this order (a braced list runs left to right), then moved to their layer.
  for (eng::GameObject* root : {batBowlSelection(), inAppSelection(), quickChallenges(), subChallenges("SubChallanges1"),
                                subChallenges("SubChallanges2"), achievementBatting()})
    onCarouselLayer(root);
  carouselCamera(2);
  cam.setCullingMask(~(1u << parts::kCarouselLayer));
}

void buildStoreCarousel3D(int cameraDepth) {
  eng::GameObject* root = inAppSelection();
  onCarouselLayer(root);
  // Under the row, so the camera runs only while the store shows the items.
  carouselCamera(cameraDepth, &root->transform().getChild(0)->gameObject());
}

namespace {

// The machine's camera: at the origin's front, looking along +z.
constexpr float kGachaCameraZ = -20, kGachaFov = 40;

// A point and a size of the 960 x 640 canvas on the plane z of the machine's
// view, so its parts stand where the GUI and the cabinet picture expect them.
float gachaPixel(float z) { return 2 * (z - kGachaCameraZ) * std::tan(kGachaFov / 2 * 3.14159265f / 180) / 640; }
Vec3 onGachaCanvas(float x, float y, float z) { return {(x - 480) * gachaPixel(z), (320 - y) * gachaPixel(z), z}; }

std::shared_ptr<eng::Material> gachaPicture(const std::string& name, const std::string& path) {
  auto m = eng::Material::create(name, eng::Color::white(), eng::Resources::load<eng::Texture>(path));
  m->setLit(false);
  m->setDoubleSided(true);
  m->setBlendMode(eng::BlendMode::AlphaBlend);
  return m;
}

// A picture on the canvas plan: centre (x, y), size (w, h) in canvas pixels.
eng::GameObject* gachaTile(const std::string& name, float x, float y, float w, float h, float z,
                           const std::shared_ptr<eng::Material>& m) {
  const float px = gachaPixel(z);
  return tile(name, nullptr, onGachaCanvas(x, y, z), m, w * px, h * px);
}

}  // namespace

void registerGachaScene() {
  eng::SceneManager::registerScene(kGachaScene, [](eng::Scene&) {
    using namespace gacha_layout;
    eng::Camera* cam = parts::camera("Main Camera", {0, 0, kGachaCameraZ}, {0, 0, 0}, kGachaFov, true);
    cam->gameObject().setTag("MainCamera");
    cam->setClearFlags(eng::CameraClearFlags::SolidColor);
    cam->setBackgroundColor(eng::Color::fromBytes(20, 10, 40));
    // The reel, the outcomes and the music play through the scene's sound manager.
    parts::empty("SoundManager")->addComponent<MySound>();
    // The backdrop: a 10 x 10 plane turned to face the camera, which the
    // machine widens by the screen's width (about 145 x 90 units) far enough
    // back to fill the view.
    auto* bg = parts::mesh("TEX_BG", nullptr, eng::primitives::plane(10, 10, 1),
                           gachaPicture("GachaBG", "TEXTURES/TEX_GACHA_BACKDROP"), {0, 0, 100});
    bg->transform().setLocalEulerAngles({-90, 0, 0});
    bg->transform().setLocalScale({14.5f, 1, 9.051362f});
    // The cabinet, then in front of it the face in its window, the reel and the lamps.
    constexpr float kCabinetZ = 1, kFaceZ = 0.5f;
    gachaTile("Cabinet", kCabinet.x + kCabinet.w / 2, kCabinet.y + kCabinet.h / 2, kCabinet.w, kCabinet.h, kCabinetZ,
              gachaPicture("GachaCabinet", "TEXTURES/TEX_GACHA_MACHINE"));
    // Each part has a material of its own: the machine puts a different picture on each.
    gachaTile("left_Eye", kCentreX - kEyeDx, kEyeY, kEyeSize, kEyeSize, kFaceZ,
              gachaPicture("GachaLeftEye", "TEXTURES/TEX_YOU_WIN"));
    gachaTile("right_Eye", kCentreX + kEyeDx, kEyeY, kEyeSize, kEyeSize, kFaceZ,
              gachaPicture("GachaRightEye", "TEXTURES/TEX_YOU_WIN"));
    gachaTile("Mouth", kCentreX, kMouthY, kMouthW, kMouthH, kFaceZ, gachaPicture("GachaMouth", "TEXTURES/TEX_GACHA_READY"));
    auto* reel = gachaTile("SPRITE_REEL", kCentreX, kReelY, kReelSize, kReelSize, kFaceZ,
                           gachaPicture("GachaReel", "TEXTURES/Gacha/Reel"));
    auto* spin = reel->addComponent<GachaSpinAnimation>();
    spin->numberOfFrames = 8;
    spin->numberOfColumns = 4;
    spin->numberOfRows = 2;
    spin->framesPerSecond = 24;
    for (int i = 0; i < kLamps; ++i) {
      auto* light = gachaTile("Light" + std::to_string(i + 1), lampX(i), kLampY, kLampSize, kLampSize, kFaceZ,
                              gachaPicture("GachaLamp" + std::to_string(i + 1), "TEXTURES/Gacha/Lamp"));
      auto* blink = light->addComponent<LightAnimation>();
      blink->numberOfFrames = 2;
      blink->numberOfColumns = 2;
      blink->numberOfRows = 1;
      blink->framesPerSecond = 4;
      blink->StartFrame = i % 2;  // neighbours blink in turn
    }
    auto* sound = parts::empty("BGSound");
    auto* music = sound->addComponent<eng::AudioSource>();
    music->setClip(MySound::getClip(SOUND_CLIP::GACHA_BGMUSIC));
    music->setLoop(true);
    sound->addComponent<GachaSoundManager>();

    auto* gm = parts::empty("GachaManager")->addComponent<GachaManager>();
    gm->SpinBtn.normal.background = Images::getTexture(IMAGE_TYPE::BTN_SPINTOWIN_NORMAL);
    gm->SpinBtn.active.background = Images::getTexture(IMAGE_TYPE::BTN_SPINTOWIN_ACTIVE);
    gm->BTN_BACK.normal.background = Images::getTexture(IMAGE_TYPE::BTN_BACK_NORMAL);
    gm->BTN_BACK.active.background = Images::getTexture(IMAGE_TYPE::BTN_BACK_ACTIVE);
    gm->myFont.fontSize = 60;
    gm->myFont.normal.textColor = eng::Color::white();
    gm->myFont.alignment = eng::TextAnchor::MiddleCenter;
    gm->Fire_Work.path = kFireworksTemplate;
    gm->BGSound = sound;
    gm->rewardValue = 100;
  });
}

}  // namespace content
