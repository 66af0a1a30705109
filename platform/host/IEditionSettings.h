#pragma once
// The edition's settings object, handed out by the app module's extension face.

class IEditionSettings {
 public:
  virtual ~IEditionSettings() = default;
  virtual int GetValue() = 0;  // a number the edition treats as a flag
  virtual int GetType() = 0;
};
