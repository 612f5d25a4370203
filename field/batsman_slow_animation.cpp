#include "field/batsman_slow_animation.h"

bool Batsman_Slow_Animation::canPlay() { return false; }
void Batsman_Slow_Animation::start() {}
void Batsman_Slow_Animation::onEnable() {}
void Batsman_Slow_Animation::onDisable() {}
void Batsman_Slow_Animation::update() {}
eng::Routine Batsman_Slow_Animation::Play(std::string, bool, std::function<void()>) { co_return; }
void Batsman_Slow_Animation::OnComplete() {}
