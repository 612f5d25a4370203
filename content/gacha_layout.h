#pragma once
// Where the spin-to-win machine stands on the 960 x 640 canvas. The machine's
// scene puts its cabinet, face, reel and lamps there, and the generator paints
// the cabinet's picture to the same plan, so the face sits in the cabinet's
// window. The machine's GUI draws the spins-left number at (395, 388, 100, 100),
// centred on x 445, and the Spin button at (418, 495, 132, 75): the cabinet is
// centred over the number and stands on the button. Dependency-free.
namespace gacha_layout {

struct Rect {
  float x, y, w, h;
};

// The cabinet with the lever on its right; the body is the part left of the lever.
inline constexpr Rect kCabinet{265, 112, 404, 383};
inline constexpr float kBodyWidth = 360;
// The display the face and the reel show in, and the plate of the spins-left number.
inline constexpr Rect kWindow{290, 196, 310, 166};
inline constexpr Rect kCounter{385, 374, 120, 114};
// The marquee above the window.
inline constexpr Rect kMarquee{300, 136, 290, 50};

// The face in the window: the eyes' centres and size, the mouth's centre and size.
inline constexpr float kEyeY = 242, kEyeDx = 58, kEyeSize = 64;
inline constexpr float kMouthY = 318, kMouthW = 184, kMouthH = 84;
// The reel, shown in the window while a spin runs.
inline constexpr float kReelY = 279, kReelSize = 154;
// The centre line of the window, the face and the counter.
inline constexpr float kCentreX = kCabinet.x + kBodyWidth / 2;

// Eight lamps along the cabinet's top edge.
inline constexpr int kLamps = 8;
inline constexpr float kLampY = 122, kLampSize = 20;
inline constexpr float lampX(int i) { return kCabinet.x + 30 + i * (kBodyWidth - 60) / (kLamps - 1); }

// The cabinet picture is painted at twice the canvas size.
inline constexpr int kPictureScale = 2;

}  // namespace gacha_layout
