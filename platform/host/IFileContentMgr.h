#pragma once
// The app module's store of shared files. Its operations arrive with the chat subsystems.

class IFileContentMgr {
 public:
  virtual ~IFileContentMgr() = default;
};
