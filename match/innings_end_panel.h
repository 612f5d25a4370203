#pragma once
// InningsEndPanel: the panel between the two innings.

class GameManager;

class InningsEndPanel {
 public:
  explicit InningsEndPanel(GameManager& gm) : gm(gm) {}

  void InningsEnd();

 private:
  GameManager& gm;
};
