#pragma once
// The crash report prompt: after the client crashed, asks whether the crash report may be
// sent, with an optional comment and a box to remember the answer; the answer goes back to
// the app module when the prompt closes.

#include <memory>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CEditUI;
class CLabelUI;
}  // namespace DuiLib

class CReportCrashWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CReportCrashWnd();
  ~CReportCrashWnd() override;

  // What the comment box shows as the remaining count.
  static constexpr int kCommentLength = 400;
  // WM_CLOSE's wParam: how the prompt was left.
  static constexpr WPARAM kClosedSend = 1;
  static constexpr WPARAM kClosedNotSend = 2;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  void Reply(WPARAM how);
  void UpdateRemaining();
  bool OnPolicySize(void*);
  void OpenPolicyLink(int linkIndex);

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pDescription = nullptr;
  DuiLib::CLabelUI* m_pTellMore = nullptr;
  DuiLib::CEditUI* m_pComment = nullptr;
  DuiLib::CLabelUI* m_pRemaining = nullptr;
  DuiLib::CCheckBoxUI* m_pNotAskAgain = nullptr;
  DuiLib::CButtonUI* m_pNotSend = nullptr;
  DuiLib::CButtonUI* m_pSend = nullptr;
  DuiLib::CLabelUI* m_pPolicy = nullptr;
  // Expires with the object: a link opened later on the task runner checks it first.
  std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};
