#pragma once
// A DirectUI window for the rich edit tests: it builds a layout given as markup (with an
// optional builder callback for classes outside the library), records every notification
// as "type name wParam" and lets tests reach its controls by name.

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace pt::test {

class CRichEditTestWindow : public DuiLib::CWindowWnd, public DuiLib::INotifyUI {
 public:
  explicit CRichEditTestWindow(std::u16string markup,
                               DuiLib::IDialogBuilderCallback* callback = nullptr)
      : m_markup(std::move(markup)), m_callback(callback) {}
  LPCTSTR GetWindowClassName() const override { return u"RichEditTestWindow"; }
  HWND Open() {
    HWND hwnd = Create(nullptr, u"test", WS_POPUP, 0, 0, 0, 320, 120);
    if (hwnd) ShowWindow(true);
    return hwnd;
  }
  void Notify(DuiLib::TNotifyUI& msg) override {
    log.push_back(pt::Utf16ToUtf8(msg.sType.View()) + " " +
                  (msg.pSender ? pt::Utf16ToUtf8(msg.pSender->GetName().View()) : "-") + " " +
                  std::to_string(msg.wParam));
  }
  template <class T>
  T* Find(LPCTSTR name) {
    return dynamic_cast<T*>(pm.FindControl(name));
  }
  DuiLib::CPaintManagerUI pm;
  std::vector<std::string> log;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(m_markup.c_str(), nullptr, m_callback, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  std::u16string m_markup;
  DuiLib::IDialogBuilderCallback* m_callback;
};

// Gives [start, end) the linked format, as a message body marks its links, and leaves nothing
// selected.
inline void SetLinked(DuiLib::CRichEditUI* re, long start, long end) {
  re->SetSel(start, end);
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_LINK;
  cf.dwEffects = CFE_LINK;
  re->SetSelectionCharFormat(cf);
  re->SetSelNone();
}

// One embedded object of a rich edit: its character, its user value and its bitmap's size.
struct EmbeddedPicture {
  LONG cp = 0;
  DWORD user = 0;
  SIZE size = {0, 0};
};
inline std::vector<EmbeddedPicture> EmbeddedPictures(DuiLib::CRichEditUI* re) {
  std::vector<EmbeddedPicture> shown;
  IRichEditOle* ole = re->GetRichEditOle();
  for (LONG i = 0; i < ole->GetObjectCount(); ++i) {
    REOBJECT r = {};
    r.cbStruct = sizeof(r);
    if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK) continue;
    IDataObject* data = nullptr;
    SIZE size = {0, 0};
    if (r.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) == S_OK) {
      FORMATETC fmt = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
      STGMEDIUM medium = {};
      if (data->GetData(&fmt, &medium) == S_OK) {
        BITMAP info = {};
        GetObjectW(medium.hBitmap, sizeof(info), &info);
        size = {info.bmWidth, info.bmHeight};
        ReleaseStgMedium(&medium);
      }
      data->Release();
    }
    r.poleobj->Release();
    shown.push_back({r.cp, r.dwUser, size});
  }
  ole->Release();
  return shown;
}

}  // namespace pt::test
