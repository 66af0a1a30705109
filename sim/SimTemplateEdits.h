#pragma once
// The simulated card manager's answers to the module's edits of a card's text or field
// value. An edit is accepted while the messenger is connected and the element (or field)
// exists and may be edited; its answer reaches the module's callback on the next pump
// (OnMessageTextEdited, OnFieldEdited: "templates.EditMessageText", "templates.EditFieldValue"
// in the sink table). A successful answer has changed the card as the backend would, so the
// module reads the new value at once; "templates.FailNextEdit" makes the next answer a failure
// that leaves the card as it was.

#include <string>

#include "sim/SimTemplateMgr.h"

namespace sim {

class SimMessenger;

class SimTemplateEdits final : public SimTemplateEditAnswers {
 public:
  explicit SimTemplateEdits(SimMessenger& messenger) : messenger_(messenger) {}

  int EditMessageText(SimTemplateMgr& mgr,
                      const ns_kavo_messager::TemplateMessageEdit& edit) override;
  int EditFieldValue(SimTemplateMgr& mgr, const ns_kavo_messager::TemplateFieldEdit& edit) override;

  void FailNextEdit() { failNext_ = true; }

 private:
  struct Edit {
    std::u16string sessionId, messageId, elementId, key, oldText, newText;
    bool field = false;
  };
  int Accept(SimTemplateMgr& mgr, Edit edit);
  static void Answer(SimTemplateMgr& mgr, ns_kavo_messager::CommonAppUICallback* callback,
                     const Edit& edit, bool success);

  SimMessenger& messenger_;
  bool failNext_ = false;
};

}  // namespace sim
