#pragma once
// A drop-down select element (type 2): its label, the options chosen and where its options
// come from.

#include <string>
#include <vector>

#include "host/IMessageTemplateBase.h"
#include "host/MessageTemplateRecords.h"

namespace ns_kavo_messager {

class IMessageTemplateStyle;

class IMessageTemplateSelect : public IMessageTemplateBase {
 public:
  virtual bool GetId(std::u16string& id) = 0;
  virtual bool GetText(std::u16string& label) = 0;
  virtual IMessageTemplateStyle* GetStyle() = 0;
  virtual bool GetSelectedOptions(std::vector<TemplateSelectOption>& options) = 0;
  virtual bool GetOptionSource(TemplateOptionSource& source) = 0;
};

}  // namespace ns_kavo_messager
