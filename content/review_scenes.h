#pragma once
// Review scenes for the 3D content: still set-ups that show a ground from the
// broadcast camera, the batsman at the crease, a fielder's pick-up, the
// umpire's six and a line-up of the figures in their key poses. Nothing in the
// game loads them; a maintainer starts one with --scene to look at the art
// (the window screenshots in docs/ are taken from them).
namespace content {

void registerReviewScenes();

}  // namespace content
