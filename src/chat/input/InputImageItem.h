#pragma once
// The tile of a picture attached to a message before sending: the picture with rounded
// corners, edit and close buttons, a copy menu and, for a picture shown smaller than it
// is, the large preview.

#include "chat/input/InputItemBase.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/TimerProc.h"

class CD2DImageUI;
namespace DuiLib {
class IDialogBuilderCallback;
}
namespace Skarn {
class CSafeDrawMenu;
}

class CInputImageItem : public CInputItemBase,
                        public Vrel::CTimerProc,
                        public Skarn::IDrawMenuSink {
 public:
  CInputImageItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  IFileInputItemSink* sink, DuiLib::CControlUI* ownerList, int unused);
  ~CInputImageItem() override;

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  SIZE GetImageSize() override;
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  void OnTimer(Vrel::CTimerID* timer) override;
  void OnMenuCommand(int id) override;

  // Loads the local path's picture by the kind, then lays the tile out.
  void LoadImage();
  // 72 high, the picture within 146 by 72, at least as wide as its buttons plus 3.
  void UpdateLayout();

  // The menu the picture tiles share, and how many tiles use it (for tests and owners).
  static Skarn::CSafeDrawMenu* SharedMenu();

 private:
  friend class CInputItemsTestApi;

  static int SharedMenuUsers();

  void BindControls();
  bool OnItemNotify(void* param);
  bool AcceptEvent(void* param);
  bool OnActionBarSize(void* param);
  void PlaceActionBar();
  void ShowPreview();
  void ShowContextMenu();
  void EnsureContextMenu();
  void ReleaseContextMenu();
  void CopyToClipboard();
  void UpdateAccName();
  HWND OwnerWindow() const;

  DuiLib::CControlUI* m_pMain = nullptr;
  DuiLib::CControlUI* m_pImageLayout = nullptr;
  CD2DImageUI* m_pImage = nullptr;
  DuiLib::CControlUI* m_pActionBar = nullptr;
  DuiLib::CControlUI* m_pEdit = nullptr;
  DuiLib::CControlUI* m_pClose = nullptr;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  bool m_bInitialised = false;
  bool m_bMenuUser = false;
  UINT_PTR m_timerId = 0;
  Vrel::CStringW m_accName;
};
