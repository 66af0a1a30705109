#pragma once
// The edition's sign-in window: everything of the sign-in window, plus the user-service and
// menu-drawing sinks (which answer nothing), and a guard that drops the content's
// notifications while the window has no paint manager (before its content is built and
// after its window is gone).

#include "account/signin/FTEWindowEx.h"
#include "skarn/DrawMenuSink.h"
#include "skarn/KavoUserServiceSink.h"

class CFTEWindowExQel : public CFTEWindowEx,
                        public IKavoUserServiceSink,
                        public Skarn::IDrawMenuSink {
 public:
  CFTEWindowExQel();
  ~CFTEWindowExQel() override;

  void Notify(DuiLib::TNotifyUI& msg) override;
  // The edition's answer to a page switch: the page being switched to becomes the current
  // page before the window builds it.
  virtual void SetCurrentPage(int page);
};
