#pragma once
// A styled text of an attachment (its title or its description).

#include <string>

namespace ns_kavo_messager {

class IMessageTemplateStyle;

class IMessageTemplateText {
 public:
  virtual bool GetText(std::u16string& text) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;

 protected:
  ~IMessageTemplateText() = default;
};

}  // namespace ns_kavo_messager
