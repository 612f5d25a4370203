#pragma once
// MenuBanners: the front end's sliding banners (the insufficient-balance
// notices and the league's live score) and where their plates stand.

struct MenuBanners {
  bool isInsufficientBal = false, isInsufficientBal1 = false, isInsufficientBal2 = false,
       isNotAllowToPlay_IPL = false;
  bool isInsufficientBal_New = false;
  bool reverse = false;
  float PlateOffset = 0;
  float PlateMovement = 62;
  int TimeChecker = 0;
  bool showppopupflag = false;
};
