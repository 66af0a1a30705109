/*
 * Turns the module's two kinds of edit into one record, decides at once whether to accept it, and
 * answers later through the UI callback. Accept checks the connection and the element, settles
 * success or failure and posts a task; Answer then writes the new value into the card and calls
 * back. A return of 1 therefore means that the task was posted, not that the card has changed. The
 * manager is held by reference until the task runs and must outlive it.
 */
#include "sim/SimTemplateEdits.h"

#include "sim/SinkSlot.h"
#include "sim/UiPoster.h"
#include "sim/messenger/SimMessenger.h"

namespace sim {

int SimTemplateEdits::EditMessageText(SimTemplateMgr& mgr,
                                      const ns_kavo_messager::TemplateMessageEdit& edit) {
  return Accept(mgr, {edit.sessionId, edit.messageId, edit.elementId, u"", edit.oldText,
                      edit.newText, false});
}

int SimTemplateEdits::EditFieldValue(SimTemplateMgr& mgr,
                                     const ns_kavo_messager::TemplateFieldEdit& edit) {
  return Accept(mgr, {edit.sessionId, edit.messageId, edit.elementId, edit.fieldKey, edit.oldValue,
                      edit.newValue, true});
}

// The comparison refuses a field edit with an empty key (true == true) and a text edit with a key
// (false == false). The manager reads an empty key as a message element's text, so the two must
// agree.
int SimTemplateEdits::Accept(SimTemplateMgr& mgr, Edit edit) {
  // A field edit names its field; a message element's has no key.
  if (!messenger_.IsConnected() || edit.field == edit.key.empty() ||
      !mgr.IsElementEditable(edit.sessionId, edit.messageId, edit.elementId, edit.key))
    return 0;
  // Taken after the checks, so a refused edit does not use up the requested failure.
  const bool success = !failNext_;
  failNext_ = false;
  // The answer goes to the callback registered now; one taken back meanwhile hears nothing.
  ns_kavo_messager::CommonAppUICallback* callback = mgr.UICallback();
  const bool posted = PostToUiThread([&mgr, callback, edit = std::move(edit), success] {
    if (callback && callback == mgr.UICallback()) Answer(mgr, callback, edit, success);
  });
  return posted ? 1 : 0;
}

void SimTemplateEdits::Answer(SimTemplateMgr& mgr, ns_kavo_messager::CommonAppUICallback* callback,
                              const Edit& edit, bool success) {
  if (success &&
      !mgr.SetElementValue(edit.sessionId, edit.messageId, edit.elementId, edit.key, edit.newText))
    success = false;  // the card went meanwhile
  AppCardEditResult result;
  result.sessionId = edit.sessionId.c_str();
  result.messageId = edit.messageId.c_str();
  result.elementId = edit.elementId.c_str();
  result.fieldKey = edit.key.c_str();
  // Read after the write: a success carries the new value, a failure the one the card still holds,
  // and the old text stands in when the element is gone.
  std::u16string now;
  if (!mgr.GetElementValue(edit.sessionId, edit.messageId, edit.elementId, edit.key, &now))
    now = edit.oldText;
  result.text = now.c_str();
  const char* op = edit.field ? "CommonAppUICallback::OnFieldEdited"
                              : "CommonAppUICallback::OnMessageTextEdited";
  RecordSinkCall(op);
  SinkCallScope inside;
  if (edit.field) callback->OnFieldEdited(success ? 1 : 0, &result);
  else callback->OnMessageTextEdited(success ? 1 : 0, &result);
}

}  // namespace sim
