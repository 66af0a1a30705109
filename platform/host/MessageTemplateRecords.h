#pragma once
// Records that pass between the module and the app module's card manager
// (IMessageTemplateMgr): the requests the module fills and the answers the manager's callback
// hands back (valid during the call only). Strings are owned by the record.

#include <string>
#include <vector>

#include "vadorar/StringT.h"

namespace ns_kavo_messager {

// One option of a drop-down select: the text shown and the value sent.
struct TemplateSelectOption {
  std::u16string text;
  std::u16string value;
};

// The options of a select offered under one group label.
struct TemplateOptionGroup {
  std::u16string label;
  std::vector<TemplateSelectOption> options;
};

// Where a select's options come from: 0 the session's members, 1 the user's groups, any other
// type the groups listed here.
struct TemplateOptionSource {
  std::vector<TemplateOptionGroup> groups;
  int type = 0;
};

// A choice sent for a select element; the manager writes the request id it answers with.
struct TemplateSelectRequest {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string elementId;
  std::u16string requestId;
  std::vector<TemplateSelectOption> options;
};

// A button's action sent for an actions element; the sixth text is left empty.
struct TemplateActionRequest {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string elementId;
  std::u16string actionText;
  std::u16string actionValue;
  std::u16string reserved;
};

// A new text for a message element; the last text is left empty.
struct TemplateMessageEdit {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string elementId;
  std::u16string oldText;
  std::u16string newText;
  std::u16string reserved;
};

// A new value for one field of a fields element; the last text is left empty.
struct TemplateFieldEdit {
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string elementId;
  std::u16string fieldKey;
  std::u16string oldValue;
  std::u16string newValue;
  std::u16string reserved;
};

}  // namespace ns_kavo_messager

// The manager's answer to a select request: the card's message, the element, the request it
// answers and the options now chosen, each as its text followed by its value.
struct AppCardSelectResult {
  Vrel::CStringW sessionId;
  Vrel::CStringW messageId;
  Vrel::CStringW elementId;
  Vrel::CStringW requestId;
  std::vector<Vrel::CStringW> options;
};

// The manager's answer to an edit: the text now held; the field key is empty for the
// element's own text.
struct AppCardEditResult {
  Vrel::CStringW sessionId;
  Vrel::CStringW messageId;
  Vrel::CStringW elementId;
  Vrel::CStringW fieldKey;
  Vrel::CStringW text;
};
