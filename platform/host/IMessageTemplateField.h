#pragma once
// One field of a fields element: a key over a value. A short field may share its row; a
// field marked highlight-if-mine shows its value highlighted when it names the user.

#include <string>
#include <vector>

namespace ns_kavo_messager {

class IMessageTemplateStyle;
struct TemplateStyledSegment;

class IMessageTemplateField {
 public:
  virtual int IsShort() = 0;
  virtual bool GetKey(std::u16string& key) = 0;
  virtual bool GetValue(std::u16string& value) = 0;
  virtual bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;
  virtual bool IsEditable() = 0;
  virtual bool GetLinkUrl(std::u16string& url) = 0;
  virtual bool GetHighlightIfMine(int& highlight) = 0;

 protected:
  ~IMessageTemplateField() = default;
};

}  // namespace ns_kavo_messager
