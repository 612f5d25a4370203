#pragma once
// StoreScreensCalls: the store's short-of-coins popup, as code outside the
// store's files opens it.

class StoreScreensCalls {
 public:
  virtual void PopUp_Insufficient_Coins() = 0;

 protected:
  ~StoreScreensCalls() = default;
};
