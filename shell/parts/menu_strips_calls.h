#pragma once
// MenuStripsCalls: the front end's strips, banners and their popups, as code
// outside the menus' strip files calls them.

class MenuStripsCalls {
 public:
  virtual void GoTO_Main_Menu_Popup() = 0;
  virtual void PopUp_Insufficient_Coins_Quick_Challenges() = 0;
  virtual void DrawPowerStrip() = 0;
  virtual void moveBanner() = 0;
  virtual void moveBannerForWeekly() = 0;
  virtual void moveBannerIPL() = 0;
  virtual void resetOtherButtons(int ignoreThisNumber) = 0;

 protected:
  ~MenuStripsCalls() = default;
};
