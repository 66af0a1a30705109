#pragma once
// An actions element (type 5): its id, how many buttons it shows before the rest go into a
// menu, and its actions in order.

#include <string>
#include <vector>

#include "host/IMessageTemplateBase.h"

namespace ns_kavo_messager {

class IMessageTemplateAction;

class IMessageTemplateActions : public IMessageTemplateBase {
 public:
  virtual bool GetId(std::u16string& id) = 0;
  virtual bool GetLimit(unsigned int& limit) = 0;
  virtual bool GetActions(std::vector<IMessageTemplateAction*>& actions) = 0;
};

}  // namespace ns_kavo_messager
