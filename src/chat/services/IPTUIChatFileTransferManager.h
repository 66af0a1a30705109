#pragma once
// The chat manager's holder of the download services the chat views share.

class IPTUIChatFileTransferManager {
 public:
  virtual ~IPTUIChatFileTransferManager() = default;
};
