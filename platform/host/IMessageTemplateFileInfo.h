#pragma once
// The file of an attachment: its title and its description, each may be null.

namespace ns_kavo_messager {

class IMessageTemplateText;

class IMessageTemplateFileInfo {
 public:
  virtual IMessageTemplateText* GetTitle() = 0;
  virtual IMessageTemplateText* GetDescription() = 0;

 protected:
  ~IMessageTemplateFileInfo() = default;
};

}  // namespace ns_kavo_messager
