// Files picked with the system's file-open dialog become attachments of a compose box: the
// reply box of the thread that asked for them, else the panel's own.

#include <algorithm>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/panel/ChatDialogEventHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/WinFileDlg.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kFdOptions = FOS_ALLOWMULTISELECT | FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST;
constexpr int kFdTipInfo = 1;
constexpr int kFdTipWarning = 2;
constexpr int kFdTipMs = 3000;
constexpr const WCHAR* kFdNewChatSession = u"special_session_new_chat";
const COMDLG_FILTERSPEC kFdFilters[] = {{u"All Files (*.*)", u"*.*"}};
// One pick takes at most as many files as the dialog lets the user confirm.
constexpr size_t kFdMaxPicked = CChatDialogEventHandler::kMaxSelected;

void FdTip(UINT textId, int kind, int timeoutMs) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowTipOnMainFrame(module_res::Text(textId), kind, timeoutMs, Vrel::CString(), 0,
                                  nullptr, Vrel::CString(), false, 0, false);
}

}  // namespace

CChatInputBoxHelper* CChatMsgPanel::FindUploadTarget() {
  if (!m_strUploadThreadId.IsEmpty())
    if (CMessageThreadItem* thread = FindThreadItem(m_strSessionId, m_strUploadThreadId))
      return thread->GetActiveEditor();
  return m_inputBoxHelper.IsAttached() ? &m_inputBoxHelper : nullptr;
}

int CChatMsgPanel::AttachFilesFromComputer() {
  HWND owner = GetPanelHwnd();
  if (!IsWindow(owner)) return 0;
  CChatInputBoxHelper* target = FindUploadTarget();
  if (!target) return 0;
  if (target->GetAttachmentCount() >= CChatInputBoxHelper::kMaxAttachments) return 0;

  WinFileDlg::OpenDialogParams params;
  params.owner = owner;
  params.title =
      module_res::Formatted(chat_res::kStringFileDialogCount, static_cast<int>(kFdMaxPicked));
  params.options = kFdOptions;
  params.filters = kFdFilters;
  params.filterCount = static_cast<UINT>(std::size(kFdFilters));
  params.fileTypeIndex = 0;
  params.eventHandler = new CChatDialogEventHandler();
  std::vector<Vrel::CStringW> paths;
  if (WinFileDlg::ShowOpenFileDialog(params, paths) != 0 || paths.empty()) return 0;

  // Files the administrator's policy stops are dropped without a word.
  paths.erase(std::remove_if(paths.begin(), paths.end(),
                             [](const Vrel::CStringW& path) {
                               return IsFileBlockedByPolicy(path.GetString());
                             }),
              paths.end());
  if (paths.empty()) return 0;
  // The dialog's modal loop ran the thread's messages: the box asked for may have gone.
  target = FindUploadTarget();
  if (!target) return 0;
  if (paths.size() > kFdMaxPicked) paths.resize(kFdMaxPicked);

  const Vrel::CStringW session(IsNewChatMode() ? Vrel::CStringW(kFdNewChatSession)
                                               : m_strSessionId);
  bool blocked = false;
  bool full = false;
  for (const Vrel::CStringW& path : paths) {
    if (IsFileTypeBlocked(path)) {
      blocked = true;
      continue;
    }
    if (target->GetAttachmentCount() >= CChatInputBoxHelper::kMaxAttachments) {
      full = true;
      continue;
    }
    target->AddFileItem(path, session, Vrel::CStringW(), Vrel::CStringW(), 0, 0, 0, 1);
  }
  if (full) FdTip(chat_res::kStringAttachmentsFull, kFdTipInfo, 0);
  else if (blocked) FdTip(chat_res::kStringTypeNotSent, kFdTipWarning, kFdTipMs);
  m_strUploadThreadId.Empty();
  return 1;
}
