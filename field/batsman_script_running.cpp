#include "field/batsman_script.h"

void BatsmanScript::RunComplete() {}
void BatsmanScript::creaseDeley() { insideCrease = false; }
void BatsmanScript::removeRuns() {}
bool BatsmanScript::enterRun() { return false; }
bool BatsmanScript::enterCancelRun() { return false; }
void BatsmanScript::run() {}
void BatsmanScript::cancelRun() {}
void BatsmanScript::creaseBatAction() {}
void BatsmanScript::runnerStand() {}
