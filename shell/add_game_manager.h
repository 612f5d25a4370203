#pragma once
// Puts the shell component on go, for a scene builder that needs no more of
// the shell than its creation.

namespace eng {
class Behaviour;
class GameObject;
}  // namespace eng

eng::Behaviour* addGameManager(eng::GameObject& go);
