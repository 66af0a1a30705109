/*
 * Fits a floating layer to the window's client area at initialisation and takes later sizes
 * through SetMaskSize. Keys reach it when its user calls HandleEscapeKey, which passes Escape on
 * to the listener and leaves hiding the mask to others.
 */
#include "controls/MaskControl.h"

#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

CMaskControl::~CMaskControl() = default;

void CMaskControl::DoInit() {
  SetFloat(true);
  // Colour 0 counts as not set, so it too is replaced by the default.
  if (GetBkColor() == 0) SetBkColor(kDefaultMaskColor);
  DuiLib::CPaintManagerUI* manager = GetManager();
  // Without a live window there is no client area to measure, and the position stays as it was.
  if (!manager || !::IsWindow(manager->GetPaintWindow())) return;
  RECT client{};
  ::GetClientRect(manager->GetPaintWindow(), &client);
  SetPos(client, false);
}

void CMaskControl::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (DuiLib::CompareNoCase(name, u"maskcolor") == 0) {
    SetAttribute(u"bkcolor", value);
    return;
  }
  if (DuiLib::CompareNoCase(name, u"float") == 0) return;
  DuiLib::CContainerUI::SetAttribute(name, value);
}

void CMaskControl::SetMaskSize(int width, int height) { SetPos(RECT{0, 0, width, height}, false); }

void CMaskControl::SetListener(IMaskControlListener* listener) { m_pListener = listener; }

void CMaskControl::NotifyListener() {
  if (m_pListener) m_pListener->OnMaskControlNotify(this);
}

bool CMaskControl::HandleEscapeKey(UINT key) {
  if (!IsVisible() || key != kEscapeKey) return false;
  NotifyListener();
  return true;
}

void CMaskControl::Notify(DuiLib::TNotifyUI&) {}
