#pragma once
// One section of a card's body: its own side-bar colour, its footer (text, icon address,
// time in milliseconds, styled form) and its elements.

#include <string>
#include <vector>

#include "host/IMessageTemplateBase.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

struct TemplateStyledSegment;

class IMessageTemplateSubBody : public IMessageTemplateBase {
 public:
  virtual void GetSideBarColor(std::u16string& color) = 0;
  virtual void GetFooterText(std::u16string& text) = 0;
  virtual void GetFooterIconUrl(std::u16string& url) = 0;
  virtual void GetFooterTime(LONGLONG& time) = 0;
  virtual void GetElements(std::vector<IMessageTemplateBase*>& elements) = 0;
  virtual bool GetFooterStyledSegments(std::vector<TemplateStyledSegment>& segments) = 0;
  virtual void GetFooterFallbackText(std::u16string& text) = 0;
  virtual int IsFooterSupported() = 0;
};

}  // namespace ns_kavo_messager
