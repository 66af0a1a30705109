#pragma once
// The app module's extension face: the edition's flag and settings.

class IEditionSettings;

class IYLPTAppAPIExt {
 public:
  virtual ~IYLPTAppAPIExt() = default;
  virtual int GetEditionFlag() = 0;
  virtual IEditionSettings* GetEditionSettings() = 0;  // null when the edition has none
};
