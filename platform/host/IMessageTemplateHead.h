#pragma once
// A card's head line: its text, style, optional sub-head and styled form. A line that is not
// supported is shown by its fallback text.

#include <string>
#include <vector>

namespace ns_kavo_messager {

class IMessageTemplateStyle;
class IMessageTemplateSubHead;
struct TemplateStyledSegment;

class IMessageTemplateHead {
 public:
  virtual bool GetText(std::u16string& text) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;
  virtual IMessageTemplateSubHead* GetSubHead() = 0;
  virtual bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) = 0;
  virtual void GetFallbackText(std::u16string& text) = 0;
  virtual bool IsSupported() = 0;

 protected:
  ~IMessageTemplateHead() = default;
};

}  // namespace ns_kavo_messager
