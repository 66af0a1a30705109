#pragma once
// The chat callback manager's primary face; the chat manager owns it through this face.

class IPTUIChatCallbackManager {
 public:
  virtual ~IPTUIChatCallbackManager() = default;
};
