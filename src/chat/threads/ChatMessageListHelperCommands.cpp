// The message menu's commands: what the user picked acts on the message the menu was shown
// for (its pictures and files, copy, delete, edit, stars, thread marks, numbers and links
// found in its text), and every pick then goes on to the list's owner, which runs its own
// commands (pin, unpin, mark unread) and may add to any other.

#include <ctime>
#include <string>

#include <json/json.h>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ResourceIds.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ChatMessageDeletion.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "chat/services/ImageFileActions.h"
#include "chat/services/WindowHelpers.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "host/JoinMeetingRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/PhoneNumberCheck.h"
#include "vadorar/Convert.h"
#include "win32/Utf.h"

namespace {

// The copy menu's select-all entry, which the message menu's commands run too.
constexpr int kMenuSelectAllContent = 51;
// The file actions the menu's file entries ask of the list (as the file rows do).
constexpr int32_t kListFileActionCancel = 1;
constexpr int32_t kListFileActionOpen = 3;
constexpr int32_t kListFileActionShowInFolder = 4;
constexpr int32_t kListFileActionSaveAs = 5;
// The tips of the picture commands: orange, gone after five seconds.
constexpr int kPictureTipKind = 1;
constexpr int kPictureTipMs = 5000;
// The dialog result that deletes the message the confirmation names.
constexpr DLG_CMD_CODE kDeleteConfirmedCommand = 28;
// A restricted thread root is taken out of the list by the list itself once deleted.
constexpr int kRestrictedThreadType = 17;
// The number action of the call plug-in that the menu runs.
constexpr int kPhoneNumberActionKind = 1;

// The two values the host's file lookups choose a message's file by.
int FileFirst(int64_t fileIndex) { return static_cast<int>(fileIndex & 0xFFFFFFFF); }
int FileSecond(int64_t fileIndex) { return static_cast<int>(fileIndex >> 32); }

void ShowPictureTip(const Vrel::CStringW& text) {
  if (text.IsEmpty()) return;
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      text, GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kPictureTipKind,
      kPictureTipMs, Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}

bool HasGifExtension(const Vrel::CStringW& path) {
  const int dot = path.ReverseFind(u'.');
  return dot >= 0 && path.Mid(dot).CompareNoCase(u".gif") == 0;
}

// The confirmation's context: {"msg":…,"session":…} as the compact writer writes it, which
// the dialog's result hands back.
Vrel::CStringW DeleteDialogContext(const Vrel::CStringW& sessionId,
                                   const Vrel::CStringW& messageId) {
  Json::Value root(Json::objectValue);
  root["session"] = pt::Utf16ToUtf8(sessionId.View());
  root["msg"] = pt::Utf16ToUtf8(messageId.View());
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  Json::FastWriter writer;
  const std::string text = writer.write(root);
#pragma GCC diagnostic pop
  return Vrel::CStringW(pt::Utf8ToUtf16(text).c_str());
}

// Only an address that is one of the row's own links, and a web address at that, is
// opened: whatever else the selection held (a local path, a script address) never reaches
// the shell.
bool IsOpenableRowLink(CMessageItemBase* row, const Vrel::CStringW& link) {
  auto* text = dynamic_cast<CTextMsgItemUI*>(row);
  return text && text->GetLinkTexts().count(link) != 0 && IsOpenableFileLink(link);
}

}  // namespace

void CChatMessageListHelper::SetMenuTarget(const Vrel::CStringW& sessionId,
                                           const Vrel::CStringW& messageId,
                                           const Vrel::CStringW& extra, int32_t messageType,
                                           int64_t fileIndex) {
  m_menuTarget.sessionId = sessionId;
  m_menuTarget.messageId = messageId;
  m_menuTarget.extra = extra;
  m_menuTarget.messageType = messageType;
  m_menuTarget.fileIndex = fileIndex;
}

void CChatMessageListHelper::OnMenuCommand(int id) {
  if (!m_pPaintManager) return;
  RunMenuCommand(id);
  // The owner hears every pick, after the message's own effect: it runs the pin commands
  // and may add to any other.
  if (m_pDrawMenuSink) m_pDrawMenuSink->OnMenuCommand(id);
}

void CChatMessageListHelper::RunMenuCommand(int id) {
  using namespace panel_menu;
  const Vrel::CStringW& session = m_menuTarget.sessionId;
  const Vrel::CStringW& message = m_menuTarget.messageId;
  const int64_t index = m_menuTarget.fileIndex;
  const int first = FileFirst(index);
  const int second = FileSecond(index);
  const HWND window = m_pPaintManager->GetPaintWindow();
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  switch (id) {
    case kSavePictureAs:
      ShowPictureTip(SaveImageAs(m_menuTarget.messageType, m_menuTarget.extra, window));
      m_menuTarget.extra.Empty();
      return;
    case kCopyPicture: CopyTargetPicture(); return;
    case kAddToStickers: AddMessageImageToStickers(session, message, index); return;
    case kDeletePictureFile:
    case kDeleteFile: DeleteMessageFile(session, message, index); return;
    case kDeleteAttachedPicture:
    case kDeleteAttachedFile: DeleteAttachedFile(session, message, index); return;
    case kCopyMeetingLink:
    case kStartMeetingAgain:
      // The call's meeting is the list's own chat's.
      RunMeetingCardAction(window, m_strSessionId.GetString(), message.GetString(), id);
      return;
    case kOpenFile: OnFileAction(session, message, index, kListFileActionOpen); return;
    case kSaveFileAs: OnFileAction(session, message, index, kListFileActionSaveAs); return;
    case kShowFileInFolder:
      OnFileAction(session, message, index, kListFileActionShowInFolder);
      return;
    case kCancelTransfer: OnFileAction(session, message, index, kListFileActionCancel); return;
    case kOpenPicture:
      OpenMessageFileAsync(m_pPaintManager, session, message, first, second);
      return;
    case kShowPictureInFolder: ShowMessageFileInFolder(session, message, first, second); return;
    case kCopyFile: CopyMessageFileToClipboard(window, session, message, first, second); return;
    case kCopyFileLink: CopyFileLinkToClipboard(window, session, message, first, second); return;
    case kOpenInFileService: OpenFileLink(session, message, first, second); return;
    case kCopySelection:
      if (list) list->CopySelectedContent();
      return;
    case kMenuSelectAllContent:
      if (list) list->SelectAllContent();
      return;
    case kDeleteMessage: DeleteTargetMessage(); return;
    case kEditMessage: EditTargetMessage(); return;
    case kCopySnippet:
    case kSaveSnippet:
    case kEditSnippet: {
      auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(FindMessageItem(message));
      if (!snippet) return;
      if (id == kCopySnippet) snippet->CopySnippetText();
      if (id == kSaveSnippet) snippet->SaveSnippetAs();
      if (id == kEditSnippet) snippet->OpenSnippet();
      return;
    }
    case kCopyCard:
      if (auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(FindMessageItem(message)))
        card->CopyCardText();
      return;
    case kJoinMeetingNumber: JoinStoredMeetingNumber(); return;
    case kCallPhoneNumber: CallStoredPhoneNumber(); return;
    case kSetThreadMark:
    case kClearThreadMark:
      SetMessageMark(id == kSetThreadMark, session.GetString(), message.GetString());
      return;
    case kStarMessage:
    case kUnstarMessage:
      if (CChatSessionService* service = GetChatSessionService())
        service->SetMessageStarred(session.GetString(), message.GetString(), id == kStarMessage);
      return;
    case kOpenSelectedLink: OpenStoredLink(); return;
    case kPhoneNumberAction:
      if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
        sip->RunNumberAction(u"", kPhoneNumberActionKind, u"", m_strMenuCommandB.GetString());
      return;
    default:
      // The rest (the share windows among them) has nothing to run here; the owner still
      // hears of the pick.
      if (id >= static_cast<int>(kFirstIntegration) && id <= static_cast<int>(kLastIntegration))
        RunMessageFileAction(session, message, first, second,
                             id - static_cast<int>(kFirstIntegration) + 1);
      return;
  }
}

void CChatMessageListHelper::CopyTargetPicture() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerMessage* backend =
      service ? service->GetMessage(m_menuTarget.sessionId.GetString(),
                                    m_menuTarget.messageId.GetString())
              : nullptr;
  if (backend) {
    const HWND window = m_pPaintManager->GetPaintWindow();
    const Vrel::CStringW path(backend->GetLocalPath());
    // A GIF goes to the clipboard as its file: a bitmap of it would keep only one frame.
    if (!path.IsEmpty() && HasGifExtension(path))
      CopyMessageFileToClipboard(window, m_menuTarget.sessionId, m_menuTarget.messageId,
                                 FileFirst(m_menuTarget.fileIndex),
                                 FileSecond(m_menuTarget.fileIndex));
    else ShowPictureTip(CopyImageFileToClipboard(window, m_menuTarget.extra));
  }
  m_menuTarget.extra.Empty();
}

void CChatMessageListHelper::DeleteTargetMessage() {
  const Vrel::CStringW& sessionId = m_menuTarget.sessionId;
  const Vrel::CStringW& messageId = m_menuTarget.messageId;
  ISessionService* service = GetSessionService();
  if (service && service->IsPinnedMessage(sessionId.GetString(), messageId.GetString())) {
    // Everybody in the session sees the pinned message go: the user confirms first, and the
    // dialog's result deletes it.
    using namespace chat_res;
    tagSimpleDlgParams p;
    p.owner = GetMainFrameHwnd();
    p.caption = module_res::Text(module_res::kStringCaption);
    p.title = module_res::Text(kStringDeletePinnedTitle);
    const Vrel::CStringW where =
        module_res::Text(service->IsGroupFlagA(sessionId.GetString()) ? kStringPinWhereChat
                                                                      : kStringPinWhereChannel);
    p.description = module_res::Formatted(kStringDeletePinnedDescription, where.GetString());
    p.okText = module_res::Text(kStringDeletePinnedButton);
    p.cancelText = module_res::Text(module_res::kStringCancel);
    p.okCode = kDeleteConfirmedCommand;
    p.callerString = DeleteDialogContext(sessionId, messageId);
    CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(p);
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(sessionId.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId.GetString()) : nullptr;
  if (!message) return;
  const bool restrictedThread =
      message->GetMessageType() == kRestrictedThreadType && message->IsRestricted();
  // The ids are copied: the deletion's notifications may rebuild what the target refers to.
  const Vrel::CStringW session_id = sessionId;
  const Vrel::CStringW message_id = messageId;
  if (DeleteChatMessage(session_id, message_id) != 0 && restrictedThread)
    CNotificationCenter::GetInstance()->SendNotification(
        kNotifyListMessageRemoved, reinterpret_cast<WPARAM>(session_id.GetString()),
        reinterpret_cast<LPARAM>(message_id.GetString()));
}

void CChatMessageListHelper::EditTargetMessage() {
  // A text-with-files row is a text row too.
  auto* row = dynamic_cast<CTextMsgItemUI*>(FindMessageItem(m_menuTarget.messageId));
  if (!row) return;
  ISessionService* service = GetSessionService();
  if (row->NeedsEditCheck() && service &&
      !service->CheckSendAllowedOrAlert(m_menuTarget.sessionId.GetString()))
    return;
  if (!row->BeginEdit()) return;
  m_pEditedItem = row;
  m_strEditedMessageId = m_menuTarget.messageId;
}

CMessageItemBase* CChatMessageListHelper::GetMenuEditedItem() const {
  // Only compared, never followed, until the list shows it is still the message's row.
  if (!m_pEditedItem) return nullptr;
  CMessageItemBase* current = FindMessageItem(m_strEditedMessageId);
  return current == m_pEditedItem ? current : nullptr;
}

void CChatMessageListHelper::JoinStoredMeetingNumber() {
  const Vrel::CStringW stored = m_strMenuCommandA;
  m_strMenuCommandA.Empty();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  // The number is read back with the text menu's own checks: only what it took for a
  // meeting number, and a number above 0, is joined.
  BOOL phone = FALSE;
  BOOL meeting = FALSE;
  LONGLONG number = 0;
  if (stored.IsEmpty() ||
      !Skarn::IsPossibleMeetingOrPhoneNumber(stored.GetString(), phone, meeting, number) ||
      !meeting || number <= 0)
    return;
  JoinMeetingRequest request;
  FillJoinMeetingParam(request, Vrel::Int64ToString(number).GetString(), u"", u"", u"", 0, 0, u"",
                       u"", u"", u"", static_cast<int>(std::time(nullptr)), 0);
  app->JoinMeeting(request);
}

void CChatMessageListHelper::CallStoredPhoneNumber() {
  const Vrel::CStringW stored = m_strMenuCommandB;
  m_strMenuCommandB.Empty();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (!sip || stored.IsEmpty() || !(sip->HasCallingCapabilityA() || sip->HasCallingCapabilityB()))
    return;
  sip->CallNumber(stored.GetString(), u"");
}

void CChatMessageListHelper::OpenStoredLink() {
  if (!IsOpenableRowLink(FindMessageItem(m_menuTarget.messageId), m_strMenuLink))
    m_strMenuLink.Empty();
  OpenStoredPathAsync();
  m_strMenuLink.Empty();
}
