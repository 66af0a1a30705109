#pragma once
// A group of three buttons (blind transfer, warm transfer, send to voicemail) that a phone
// number row shows while it has the user's attention, to hand the current call to that
// number. The row's owner is told when the group is done; it removes the group then.

#include "duilib/ContainerUI.h"

namespace DuiLib {
class CButtonUI;
class CPaintManagerUI;
}  // namespace DuiLib

class CHorBtnsUI;

class IHorBtnsUISink {
 public:
  // The group has done its work or lost the user's attention; `owner` is the value the
  // group was made with. The sink may remove and destroy the group (deferred, since the
  // group is still running its handler).
  virtual void OnHorBtnsDone(UINT_PTR owner, CHorBtnsUI* group) = 0;

 protected:
  ~IHorBtnsUISink() = default;
};

class CHorBtnsUI : public DuiLib::CContainerUI {
 public:
  // `reserved` is accepted for the callers' sake and not used.
  CHorBtnsUI(DuiLib::CPaintManagerUI* manager, UINT_PTR reserved, IHorBtnsUISink* sink,
             UINT_PTR owner);
  ~CHorBtnsUI() override;

  // The number to transfer to and its row kind; the user data (the base's) names the target.
  void SetNumber(LPCTSTR number) { m_sNumber = number ? number : u""; }
  DuiLib::CDuiString GetNumber() const { return m_sNumber; }
  void SetNumberKind(int kind) { m_iNumberKind = kind; }
  int GetNumberKind() const { return m_iNumberKind; }

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;

  CHorBtnsUI(const CHorBtnsUI&) = delete;
  CHorBtnsUI& operator=(const CHorBtnsUI&) = delete;

 private:
  bool OnButtonNotify(void* param);
  bool IsOwnButton(const DuiLib::CControlUI* control) const;
  bool HasFocusedButton() const;

  DuiLib::CButtonUI* m_pBlindTransferBtn = nullptr;
  DuiLib::CButtonUI* m_pWarmTransferBtn = nullptr;
  DuiLib::CButtonUI* m_pVoicemailBtn = nullptr;
  IHorBtnsUISink* m_pSink;
  UINT_PTR m_owner;
  DuiLib::CDuiString m_sNumber;
  int m_iNumberKind = 0;
};
