#pragma once
// The callback through which the app module's card manager reports card events
// (IMessageTemplateMgr::SetUICallback). Every operation runs on the UI thread; the records
// are the manager's and valid during the call only. Operations without a known receiver keep
// their position as name.

#include "host/MessageTemplateRecords.h"
#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class CommonAppUICallback {
 public:
  virtual void OnUnused1() = 0;
  virtual void OnUnused2() = 0;
  virtual void OnTemplateEvent1(INT_PTR a, INT_PTR b) = 0;
  // The answer to SendSelectAction; success non-zero.
  virtual void OnSelectResult(INT_PTR success, const AppCardSelectResult* result) = 0;
  virtual void OnTemplateEvent3(INT_PTR a, INT_PTR b) = 0;
  // The answer to EditMessageText; success non-zero.
  virtual void OnMessageTextEdited(INT_PTR success, const AppCardEditResult* result) = 0;
  // The answer to EditFieldValue; success non-zero.
  virtual void OnFieldEdited(INT_PTR success, const AppCardEditResult* result) = 0;
  // A card's message {session id, message id} got a new card, lost its card, or its link
  // previews arrived.
  virtual void OnCardReplaced(const tagStringTriple* message) = 0;
  virtual void OnCardWithdrawn(const tagStringTriple* message) = 0;
  virtual void OnLinkPreviewsReady(const tagStringTriple* message) = 0;
  virtual void OnTemplateEvent9(INT_PTR a) = 0;

 protected:
  ~CommonAppUICallback() = default;
};

}  // namespace ns_kavo_messager
