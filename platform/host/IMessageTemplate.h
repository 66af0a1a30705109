#pragma once
// One card of a message: its head, its body and its side bar, each may be null.

namespace ns_kavo_messager {

class IMessageTemplateHead;
class IMessageTemplateBody;
class IMessageTemplateSideBar;

class IMessageTemplate {
 public:
  virtual IMessageTemplateHead* GetHead() = 0;
  virtual IMessageTemplateBody* GetBody() = 0;
  virtual IMessageTemplateSideBar* GetSideBar() = 0;

 protected:
  ~IMessageTemplate() = default;
};

}  // namespace ns_kavo_messager
