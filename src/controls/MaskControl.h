#pragma once
// A floating control that covers its whole window with a translucent colour while something
// is shown above it, and tells its listener when the user presses Escape on it.

#include "duilib/HorizontalLayoutUI.h"
#include "duilib/NotifyUI.h"

class CMaskControl;

// Told when the user asks the mask to go (Escape while it is visible).
class IMaskControlListener {
 public:
  virtual void OnMaskControlNotify(CMaskControl* mask) = 0;

 protected:
  ~IMaskControlListener() = default;
};

class CMaskControl : public DuiLib::CHorizontalLayoutUI, public DuiLib::INotifyUI {
 public:
  // White at a quarter opacity, when the layout gives no colour.
  static constexpr DWORD kDefaultMaskColor = 0x3FFFFFFF;
  static constexpr UINT kEscapeKey = 27;

  CMaskControl() = default;
  ~CMaskControl() override;

  void DoInit() override;
  // "maskcolor" is the background colour; "float" is ignored (the mask always floats);
  // everything else goes to the container, not to the horizontal layout.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  virtual void SetMaskSize(int width, int height);
  // The listener is not owned; it must outlive the mask or be reset to null.
  virtual void SetListener(IMaskControlListener* listener);
  virtual void NotifyListener();

  // A key-down key of the window: Escape while the mask is visible tells the listener and is
  // consumed; anything else is left to the caller.
  bool HandleEscapeKey(UINT key);

  void Notify(DuiLib::TNotifyUI& msg) override;

 private:
  IMaskControlListener* m_pListener = nullptr;
};
