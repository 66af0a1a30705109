#pragma once
// A card's body: its elements in order (sections or direct elements), owned by the manager.

#include <vector>

namespace ns_kavo_messager {

class IMessageTemplateBase;

class IMessageTemplateBody {
 public:
  virtual bool GetElements(std::vector<IMessageTemplateBase*>& elements) = 0;

 protected:
  ~IMessageTemplateBody() = default;
};

}  // namespace ns_kavo_messager
