#pragma once
// The layout of the kit textures: every figure's body uses one kit picture
// ("TEXTURES/CricketTeamTextures/Team/<TEAM>" and the like) cut into bands,
// and its gear one props picture (".../Props/<TEAM>"). The figure builder maps
// each body part into its band; the generator paints the bands. Bands are
// pixel rows of a 256 x 256 picture, counted from the top. Dependency-free.
namespace kit_atlas {

inline constexpr int kSize = 256;

struct Band {
  int top, bottom;  // pixel rows, bottom exclusive
};

// Kit picture.
inline constexpr Band kShirt = {0, 96};
inline constexpr Band kTrim = {96, 128};  // collar, cuffs, the stripe
inline constexpr Band kTrousers = {128, 176};
inline constexpr Band kSkin = {176, 200};
inline constexpr Band kHair = {200, 216};
inline constexpr Band kShoes = {216, 240};
inline constexpr Band kCap = {240, 256};

// Props picture.
inline constexpr Band kHelmet = {0, 64};
inline constexpr Band kGrill = {64, 96};
inline constexpr Band kPads = {96, 160};
inline constexpr Band kGloves = {160, 192};
inline constexpr Band kBlade = {192, 224};
inline constexpr Band kGrip = {224, 256};

// Texture v of a band's top and bottom (v = 0 is the picture's bottom row).
constexpr float vTop(Band b) { return 1.0f - static_cast<float>(b.top) / kSize; }
constexpr float vBottom(Band b) { return 1.0f - static_cast<float>(b.bottom) / kSize; }

}  // namespace kit_atlas
