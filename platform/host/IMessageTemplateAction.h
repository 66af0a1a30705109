#pragma once
// One button of an actions element: its text, the value sent and its style (1 primary, 2
// danger, 3 disabled, any other plain).

#include <string>

namespace ns_kavo_messager {

class IMessageTemplateAction {
 public:
  virtual bool GetText(std::u16string& text) = 0;
  virtual bool GetValue(std::u16string& value) = 0;
  virtual int GetStyle() = 0;

 protected:
  ~IMessageTemplateAction() = default;
};

}  // namespace ns_kavo_messager
