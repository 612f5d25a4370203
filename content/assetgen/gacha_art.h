#pragma once
// The spin-to-win pictures: the pack plate with its title and column
// headings, the machine's cabinet and backdrop, its idle mouth and the end
// popup's plates.
namespace assetgen {

class Canvas;
struct Picture;

void paintSpinPacks(Canvas& c, const Picture& p);
void paintGachaMachine(Canvas& c, const Picture& p);
void paintGachaBackdrop(Canvas& c, const Picture& p);
// "@gachaend TITLE" (with the runs and coins captions) or "@gachaend0 TITLE" (no runs won).
void paintGachaEnd(Canvas& c, const Picture& p);

}  // namespace assetgen
