#pragma once
// Every element of a card. GetType names the interface the element is cast to: 1
// IMessageTemplateMessage, 2 IMessageTemplateSelect, 3 IMessageTemplateFields, 4
// IMessageTemplateAttachments, 5 IMessageTemplateActions; a section (IMessageTemplateSubBody)
// answers none of them. An element that is not supported is shown by its fallback text and
// never cast.

#include <string>

namespace ns_kavo_messager {

enum MessageTemplateElementType : int {
  TemplateElement_Message = 1,
  TemplateElement_Select = 2,
  TemplateElement_Fields = 3,
  TemplateElement_Attachments = 4,
  TemplateElement_Actions = 5,
};

class IMessageTemplateBase {
 public:
  virtual ~IMessageTemplateBase() = default;
  virtual int GetType() = 0;
  virtual void GetFallbackText(std::u16string& text) = 0;
  virtual bool IsSupported() = 0;
};

}  // namespace ns_kavo_messager
