// Files dragged from the shell and dropped on the panel's window become attachments of a
// compose box: an open thread reply box under the drop point, else the panel's own.

#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/PrepareFileForSending.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/ImageFormat.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

constexpr int kDropTipInfo = 1;
constexpr int kDropTipWarning = 2;
constexpr int kDropTipMs = 3000;
// A compose box holds at most this many attachments; the tip comes once the count passes
// one less.
constexpr int kDropLastAttachment = 9;
constexpr const WCHAR* kDropNewChatSession = u"special_session_new_chat";

void DropTip(const Vrel::CStringW& text, int kind, int timeoutMs) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowTipOnMainFrame(text, kind, timeoutMs, Vrel::CString(), 0, nullptr,
                                  Vrel::CString(), false, 0, false);
}

}  // namespace

void CChatMsgPanel::OnDropFiles(HDROP drop, LPARAM, bool* handled) {
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) container->HideChatPopups();

  CChatDataManager* data = GetChatDataManager();
  CChatMsgController* controller = GetMsgController();
  ISessionService* service = GetSessionService();
  if (!data || !controller || !m_pPaintManager || !service || !drop) return;
  const WCHAR* session = m_strSessionId.GetString();
  if (!service->CheckSendAllowedOrAlert(session)) return;
  if (data->IsFileTransferDisabled()) return;
  if (!m_strSessionId.IsEmpty()) {
    CChatSessionService* posting = GetChatSessionService();
    if (!posting || !posting->CanPostInSession(session)) return;
  }
  const bool newChat = IsNewChatMode();
  if (!newChat && !service->CanPostAs(session, service->GetMyJid().GetString())) return;
  if (service->IsBuddyBlocked(session)) {
    DropTip(module_res::Text(chat_res::kStringFileNotSent), kDropTipInfo, kDropTipMs);
    return;
  }
  if (service->IsToolbarlessBuddy(session)) return;

  POINT point{};
  DragQueryPoint(drop, &point);
  CChatInputBoxHelper* target = FindDropTarget(point);
  if (!target) return;

  const Vrel::CStringW attachSession(newChat ? kDropNewChatSession : session);
  int count = target->GetAttachmentCount();
  bool refused = false;
  const UINT files = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < files; ++i) {
    Vrel::CStringW path = DroppedFilePath(drop, i);
    if (path.IsEmpty()) continue;
    if (IsFileTypeBlocked(path)) {
      refused = true;
      continue;
    }
    // A shortcut stands for its target: the target is what gets attached, so the type
    // test applies to it as well. Its extension stays the shortcut's: a shortcut to a
    // picture goes as a plain file.
    // The picture test reads the name as dropped, before a shortcut is resolved.
    const bool picture = GetImageTypeByName(path) != 0;
    if (Vrel::CFileName(path).GetExt(false).CompareNoCase(u"lnk") == 0) {
      Vrel::CStringW resolved;
      if (ResolveShortcutTarget(path, resolved) && !resolved.IsEmpty()) {
        path = resolved;
        if (IsFileTypeBlocked(path)) {
          refused = true;
          continue;
        }
      }
    }
    const DWORD attributes = GetFileAttributesW(path.GetString());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (IsFileBlockedByPolicy(path.GetString())) continue;
    // A picture is attached as the copy that will be sent; one that cannot be prepared goes
    // as a plain file.
    if (picture && Skarn::IsImageFileFormatSupported(path.GetString())) {
      Vrel::CStringW prepared;
      int reason = 0;
      if (CopyFileToTransferFolder(attachSession, path, 0, prepared, reason, true)) path = prepared;
    }
    target->AddFileItem(path, attachSession, Vrel::CStringW(), Vrel::CStringW(), 0, 0, 0, 1);
    if (++count > kDropLastAttachment) {
      DropTip(module_res::Text(chat_res::kStringAttachmentsFull), kDropTipInfo, 0);
      break;
    }
  }
  if (refused) DropTip(module_res::Text(chat_res::kStringTypeNotSent), kDropTipWarning, kDropTipMs);
  DragFinish(drop);
  if (handled) *handled = true;
}

CChatInputBoxHelper* CChatMsgPanel::FindDropTarget(POINT point) {
  CChatInputBoxHelper* own = m_inputBoxHelper.IsAttached() ? &m_inputBoxHelper : nullptr;
  if (IsPointInCompose(point)) return own;
  CChatMsgController* controller = GetMsgController();
  DuiLib::CControlUI* under =
      m_pPaintManager ? m_pPaintManager->FindSubControlByPoint(this, point) : nullptr;
  Vrel::CStringW messageId;
  CMessageThreadItem* thread =
      controller && under ? controller->FindReplyItemAtPoint(under, messageId, point) : nullptr;
  if (CChatInputBoxHelper* reply = thread ? thread->GetActiveEditor() : nullptr) return reply;
  return own;
}

std::vector<std::u16string> CChatMsgPanel::GetAttachmentNames() const {
  std::vector<std::u16string> names;
  DuiLib::CContainerUI* files = m_inputBoxHelper.GetFilesContainer();
  for (int i = 0; files && i < files->GetCount(); ++i)
    if (auto* item = dynamic_cast<CInputItemBase*>(files->GetItemAt(i)))
      names.push_back(LastPathComponent(item->GetLocalPath()).GetString());
  return names;
}
