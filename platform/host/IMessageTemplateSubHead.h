#pragma once
// The line under a card's head. A line that is not supported is shown by its fallback text.

#include <string>
#include <vector>

namespace ns_kavo_messager {

class IMessageTemplateStyle;
struct TemplateStyledSegment;

class IMessageTemplateSubHead {
 public:
  virtual bool GetText(std::u16string& text) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;
  virtual bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) = 0;
  virtual void GetFallbackText(std::u16string& text) = 0;
  virtual bool IsSupported() = 0;

 protected:
  ~IMessageTemplateSubHead() = default;
};

}  // namespace ns_kavo_messager
