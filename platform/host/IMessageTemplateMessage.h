#pragma once
// A message element (type 1): a text, plain or styled, that may be a link or editable.

#include <string>
#include <vector>

#include "host/IMessageTemplateBase.h"

namespace ns_kavo_messager {

class IMessageTemplateStyle;
struct TemplateStyledSegment;

class IMessageTemplateMessage : public IMessageTemplateBase {
 public:
  virtual bool GetId(std::u16string& id) = 0;
  virtual bool GetText(std::u16string& text) = 0;
  virtual bool GetStyledSegments(std::vector<TemplateStyledSegment>& segments) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;
  virtual bool IsEditable() = 0;
  // The address the whole text opens; false or empty when the text is no link.
  virtual bool GetLinkUrl(std::u16string& url) = 0;
};

}  // namespace ns_kavo_messager
