#pragma once
// The app module's card manager (IYLPTAppAPI::GetAppTemplateService): it parses the cards
// that apps and bots send and hands the module a tree of read-only interfaces over each one
// (IMessageTemplate and below; owned by the manager and valid until the card changes). Edits
// and choices are requests: accepted or refused at once, answered later through the
// callback on the UI thread, never inside the request.

#include "host/MessageTemplateRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessageTemplate;
class CommonAppUICallback;

class IMessageTemplateMgr {
 public:
  // The card the message of the session carries, or null.
  virtual IMessageTemplate* GetTemplateMessage(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // True when the choice was accepted; the manager writes its request id into the request.
  virtual bool SendSelectAction(TemplateSelectRequest& request) = 0;
  virtual bool SendButtonAction(const TemplateActionRequest& request) = 0;
  // Non-zero when the edit was accepted (the answer follows through the callback).
  virtual int EditMessageText(const TemplateMessageEdit& edit) = 0;
  virtual int EditFieldValue(const TemplateFieldEdit& edit) = 0;
  // The unsupported-card test (role name): true when the card the message of the session
  // carries cannot be shown by this client.
  virtual bool IsCardUnsupported(const WCHAR* sessionId, const WCHAR* messageId) = 0;
  // The callback of card events (role name); null unregisters.
  virtual void SetUICallback(CommonAppUICallback* callback) = 0;

 protected:
  ~IMessageTemplateMgr() = default;
};

}  // namespace ns_kavo_messager
