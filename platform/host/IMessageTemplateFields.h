#pragma once
// A fields element (type 3): its id and its fields in order.

#include <string>
#include <vector>

#include "host/IMessageTemplateBase.h"

namespace ns_kavo_messager {

class IMessageTemplateField;

class IMessageTemplateFields : public IMessageTemplateBase {
 public:
  virtual bool GetId(std::u16string& id) = 0;
  virtual bool GetFields(std::vector<IMessageTemplateField*>& fields) = 0;
};

}  // namespace ns_kavo_messager
