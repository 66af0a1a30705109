#pragma once
// A card's side bar: section mode 0 draws one bar beside the whole body, any other value lets
// each section draw its own; the colour is "#" and six hexadecimal digits.

#include <string>

namespace ns_kavo_messager {

class IMessageTemplateSideBar {
 public:
  virtual int GetSectionMode() = 0;
  virtual void GetColor(std::u16string& color) = 0;

 protected:
  ~IMessageTemplateSideBar() = default;
};

}  // namespace ns_kavo_messager
