#pragma once
// An image description that most controls never get: it is made on the first Parse, and
// until then reads as an empty one. A window holds tens of thousands of controls, and a
// whole description in each would be over a third of the control, built and torn down
// unread.

#include <memory>

#include "duilib/DrawInfo.h"

namespace DuiLib {

class CLazyDrawInfo {
 public:
  bool IsEmpty() const { return !m_info || m_info->IsEmpty(); }
  const CDuiString& DrawString() const { return Get().sDrawString; }
  void Parse(LPCTSTR text) {
    if (!m_info) m_info = std::make_unique<TDrawInfo>();
    m_info->Parse(text);
  }
  const TDrawInfo& Get() const { return m_info ? *m_info : Empty(); }
  operator const TDrawInfo&() const { return Get(); }

 private:
  static const TDrawInfo& Empty() {
    static const TDrawInfo empty;
    return empty;
  }
  std::unique_ptr<TDrawInfo> m_info;
};

}  // namespace DuiLib
