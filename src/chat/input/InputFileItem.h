#pragma once
// The tile of a file attached to a message before sending: the file type's icon, its name
// in one or two lines and its size with its extension, and a close button.

#include "chat/input/InputItemBase.h"

namespace DuiLib {
class CLabelUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CInputFileItem : public CInputItemBase {
 public:
  CInputFileItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                 IFileInputItemSink* sink, DuiLib::CControlUI* ownerList, int unused);
  ~CInputFileItem() override;

  void DoInit() override;
  void SetDisplayName(const Vrel::CStringW& name) override;
  void UpdateFileSize() override;
  void ReLayout(int oldScale, int newScale) override;
  void ReLayoutSelf(int oldScale, int newScale) override;
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;

  // 146 by 72, the name in one line or two beside the icon, name and size centred.
  void UpdateLayout();

 private:
  friend class CInputItemsTestApi;

  const Vrel::CStringW& GetSizeLine() const { return m_sizeLine; }

  void BindControls();
  bool OnCloseNotify(void* param);
  bool OnActionBarSize(void* param);
  void PlaceActionBar();
  void UpdateAccName();

  DuiLib::CControlUI* m_pMain = nullptr;
  DuiLib::CControlUI* m_pFileIcon = nullptr;
  DuiLib::CLabelUI* m_pFileName = nullptr;
  DuiLib::CLabelUI* m_pTips = nullptr;
  DuiLib::CControlUI* m_pActionBar = nullptr;
  DuiLib::CControlUI* m_pClose = nullptr;
  bool m_bInitialised = false;
  Vrel::CStringW m_accName;
  Vrel::CStringW m_sizeLine;
};
