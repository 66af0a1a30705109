#pragma once
// The look of a card text: colour ("#" and six hexadecimal digits), bold and italic (non-zero
// when set). Heads, messages, fields and select labels return the same kind of object.

#include <string>

namespace ns_kavo_messager {

class IMessageTemplateStyle {
 public:
  virtual void GetColor(std::u16string& color) = 0;
  virtual void GetBold(int& bold) = 0;
  virtual void GetItalic(int& italic) = 0;

 protected:
  ~IMessageTemplateStyle() = default;
};

}  // namespace ns_kavo_messager
