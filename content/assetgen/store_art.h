#pragma once
// The store's item cards, shown on its 3D carousel: the item's name, its
// picture, what it gives and its price in coins.
namespace assetgen {

class Canvas;
struct Picture;

// "@storecard NAME|PICTURE|GIVES|PRICE", PICTURE one of bat1, bat2, powerups.
void paintStoreCard(Canvas& c, const Picture& p);

}  // namespace assetgen
