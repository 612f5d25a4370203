#pragma once
// ShellObject: the shell's scene behaviour, as GameManager's parts reach it.
// A part that starts routines or invokes, or stops them, does it on
// behaviour(): the one object the parts make up.

namespace eng {
class Behaviour;
}  // namespace eng

class ShellObject {
 public:
  virtual eng::Behaviour& behaviour() = 0;

 protected:
  ~ShellObject() = default;
};
