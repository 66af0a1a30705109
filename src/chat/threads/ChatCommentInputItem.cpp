// The reply box's building: its layout and controls, the compose logic behind its edit, its
// height inside the list, and its tool buttons.

#include "chat/threads/ChatCommentInputItem.h"

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/messages/AttachFileRequest.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ControlBinding.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/AccHelper.h"
#include "skarn/NewAvatarUI.h"

namespace {

constexpr int kReplyWinInputRightPadding = 80;
// An empty edit is measured as one blank line this wide.
constexpr int kReplyMeasureWidth = 9999;
constexpr int kReplyAvatarCorner = 4;
constexpr int kReplyEditShare = 50;

}  // namespace

CChatCommentInputItem::CChatCommentInputItem(DuiLib::CPaintManagerUI* manager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             const Vrel::CStringW& sessionId,
                                             const Vrel::CStringW& threadId)
    : m_pPaintManager(manager),
      m_sessionId(sessionId),
      m_threadId(threadId),
      m_timerSink(this, &CChatCommentInputItem::OnTimer) {
  DuiLib::CDialogBuilder builder;
  // The strip, the avatar and the wave bar are module classes the list may not make.
  CRowBuilderCallback classes(callback);
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutCommentInputItem), u"xml", &classes, manager,
                 this);
}

CChatCommentInputItem::~CChatCommentInputItem() {
  // A recording still running gives the device back; its file stays, as a stopped one does.
  if (m_voiceTickTimer.IsRunning())
    if (CChatUIManager* chat = GetChatUIManager()) chat->StopVoiceRecording();
  m_killFocusTimer.Stop();
  m_textChangeTimer.Stop();
  m_focusLeaveTimer.Stop();
  m_voiceTickTimer.Stop();
  RemoveDelegates();
  // The handler watches the edit; it lets go before the edit goes with the tree.
  if (m_pInputHandler) m_pInputHandler->DetachEdit();
  m_pInputHandler.reset();
}

void CChatCommentInputItem::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                       bool init) {
  m_pPaintManager = manager;
  m_inputBoxHelper.SetPaintManager(manager);
  DuiLib::CContainerUI::SetManager(manager, parent, init);
}

void CChatCommentInputItem::ReLayout(int oldScale, int newScale) {
  DuiLib::CContainerUI::ReLayout(oldScale, newScale);
  m_inputBoxHelper.ResetDefaultCharFormat();
}

void CChatCommentInputItem::ReLayoutSelf(int oldScale, int newScale) {
  DuiLib::CContainerUI::ReLayoutSelf(oldScale, newScale);
}

// ---- building ----

void CChatCommentInputItem::DoInit() {
  if (m_initialised || !GetSessionService()) return;
  BindControls();
  if (m_pBtnRecordCancel)
    m_pBtnRecordCancel->SetToolTip(module_res::Text(chat_res::kStringPanelCancel));
  if (m_pBtnRecordSend)
    m_pBtnRecordSend->SetToolTip(module_res::Text(chat_res::kStringSendVoiceMessage));
  if (m_pBtnScreenshot) m_pBtnScreenshot->SetToolTip(module_res::Text(chat_res::kStringScreenshot));
  if (m_pBtnFile) m_pBtnFile->SetToolTip(module_res::Text(chat_res::kStringUploadFile));
  if (m_pBtnRecordVoice)
    m_pBtnRecordVoice->SetToolTip(module_res::Text(chat_res::kStringRecordVoice));
  if (m_pBtnCodeSnippet)
    m_pBtnCodeSnippet->SetToolTip(module_res::Text(chat_res::kStringCodeSnippet));
  if (m_pBtnEmoji)
    Skarn::CAccHelper::SetAccDisplayName(m_pBtnEmoji,
                                         module_res::Text(chat_res::kStringReplyEmojiAcc));
  if (m_pFileContainer)
    Skarn::CAccHelper::SetAccDisplayName(m_pFileContainer,
                                         module_res::Text(chat_res::kStringReplyAttachmentsAcc));
  if (m_pBtnInput) m_pBtnInput->SetText(module_res::Text(chat_res::kStringReplyButton));
  if (m_pEdit) {
    m_pEdit->SetPromptText(module_res::Text(chat_res::kStringHoverReply) + u"...");
    m_pEdit->SetWantCtrlReturn(true);
    m_pEdit->SetSpellCheck(true);
  }
  if (m_pWinInput) {
    RECT padding = m_pWinInput->GetPadding();
    padding.right = kReplyWinInputRightPadding;
    m_pWinInput->SetPadding(padding);
  }
  AddDelegates();
  RefreshMyAvatar();
  CreateInputHandler();
  if (m_pEdit && m_pInputHandler) {
    m_inputBoxHelper.Init(m_pEdit, m_pInputHandler.get(), m_pFileContainer);
    m_inputBoxHelper.SetIds(m_sessionId, m_threadId);
    m_inputBoxHelper.SetEmojiButton(m_pBtnEmoji);
  }
  SetFixedHeight(kMinHeight, false);
  UpdateToolButtons();
  m_initialised = 1;
}

void CChatCommentInputItem::BindControls() {
  m_pAvatarPlus = FindSubControl(u"chat_comment_avatar_plus");
  m_pAvatar = FindNamedControl<Skarn::CNewAvatarUI>(this, u"chat_comment_avatar");
  m_pWinInput = FindNamedControl<DuiLib::CContainerUI>(this, u"win_input");
  m_pBtnInput = FindNamedControl<DuiLib::CButtonUI>(this, u"chat_comment_btn_input");
  m_pEditRow = FindNamedControl<DuiLib::CContainerUI>(this, u"win_chat_comment_edit_input");
  m_pEdit = FindNamedControl<DuiLib::CRichEditUI>(this, u"chat_comment_edit_input");
  m_pBtnEmoji = FindSubControl(u"chat_comment_btn_emoji");
  m_pBtnFile = FindSubControl(u"chat_comment_btn_file");
  m_pBtnRecordVoice = FindSubControl(u"chat_comment_btn_record_voice");
  m_pBtnCodeSnippet = FindSubControl(u"chat_comment_btn_codesnippet");
  m_pBtnScreenshot = FindSubControl(u"chat_comment_btn_screenshot");
  m_pFocusHolder = FindSubControl(u"input_focus_holder_ctrl");
  m_pInputLayout = FindNamedControl<DuiLib::CContainerUI>(this, u"input_layout");
  m_pFileContainer = FindNamedControl<DuiLib::CContainerUI>(this, u"file_container");
  m_pWinRecordVoice = FindNamedControl<DuiLib::CContainerUI>(this, u"win_record_voice");
  m_pBtnRecordCancel = FindSubControl(u"btn_record_voice_cancel");
  m_pRecordProgress = FindNamedControl<CAudioWaveDiagramProgressUI>(this, u"record_voice_progress");
  m_pLbRecordTime = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_record_voice_time");
  m_pBtnRecordSend = FindSubControl(u"btn_record_voice_send");
  m_pRecordRightPadding = FindSubControl(u"record_voice_right_padding");
}

void CChatCommentInputItem::AddDelegates() {
  if (m_pInputLayout)
    m_pInputLayout->OnSize += DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnSizeEvent);
  if (m_pEdit) {
    m_pEdit->OnSize += DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnSizeEvent);
    m_pEdit->OnNotify += DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnEditNotify);
  }
  for (DuiLib::CControlUI* control : {m_pAvatarPlus, static_cast<DuiLib::CControlUI*>(m_pBtnInput)})
    if (control)
      control->OnNotify += DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnReplyButtonNotify);
  if (m_pWinRecordVoice)
    m_pWinRecordVoice->OnSize +=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnRecordPanelSize);
  for (DuiLib::CControlUI* button : {m_pBtnScreenshot, m_pBtnFile, m_pBtnRecordVoice,
                                     m_pBtnCodeSnippet, m_pBtnRecordSend, m_pBtnRecordCancel})
    if (button)
      button->OnNotify += DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnToolButtonClick);
  if (m_pFocusHolder)
    m_pFocusHolder->OnEvent +=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnFocusHolderEvent);
  if (m_pFileContainer)
    m_pFileContainer->OnNotify +=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnFileContainerNotify);
}

void CChatCommentInputItem::RemoveDelegates() {
  if (m_pInputLayout)
    m_pInputLayout->OnSize -= DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnSizeEvent);
  if (m_pEdit) {
    m_pEdit->OnSize -= DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnSizeEvent);
    m_pEdit->OnNotify -= DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnEditNotify);
  }
  for (DuiLib::CControlUI* control : {m_pAvatarPlus, static_cast<DuiLib::CControlUI*>(m_pBtnInput)})
    if (control)
      control->OnNotify -= DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnReplyButtonNotify);
  if (m_pWinRecordVoice)
    m_pWinRecordVoice->OnSize -=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnRecordPanelSize);
  for (DuiLib::CControlUI* button : {m_pBtnScreenshot, m_pBtnFile, m_pBtnRecordVoice,
                                     m_pBtnCodeSnippet, m_pBtnRecordSend, m_pBtnRecordCancel})
    if (button)
      button->OnNotify -= DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnToolButtonClick);
  if (m_pFocusHolder)
    m_pFocusHolder->OnEvent -=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnFocusHolderEvent);
  if (m_pFileContainer)
    m_pFileContainer->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatCommentInputItem::OnFileContainerNotify);
}

void CChatCommentInputItem::RefreshMyAvatar() {
  ISessionService* service = GetSessionService();
  if (!service || !m_pAvatar) return;
  const Vrel::CStringW jid = service->GetMyJid();
  Vrel::CStringW name;
  int isSelf = 0;
  service->GetScreenNameByJid(jid.GetString(), name, isSelf);
  Vrel::CStringW picture;
  service->GetAvatarPathByJid(jid.GetString(), picture);
  m_pAvatar->SetUserName(name.GetString());
  m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(jid.GetString()));
  m_pAvatar->SetAvatarImage(picture.GetString());
  m_pAvatar->SetAvatarCornerRadius(kReplyAvatarCorner, kReplyAvatarCorner);
}

void CChatCommentInputItem::CreateInputHandler() {
  ISessionService* service = GetSessionService();
  if (m_pInputHandler || !m_pEdit || !service) return;
  m_pInputHandler =
      std::make_unique<CSessionEditInputHandler>(&m_inputBoxHelper, m_pEdit, GetChatDataManager());
  m_pInputHandler->AttachEdit(m_pEdit);
  m_pInputHandler->SetSessionId(m_sessionId);
  m_pInputHandler->SetMentionTriggerEnabled(service->IsGroup(m_sessionId.GetString()));
  m_pInputHandler->SetAttachmentMode(true);
  m_pInputHandler->m_bSlashCommands = false;
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionHost* host = chat ? chat->GetSessionHost(m_sessionId.GetString()) : nullptr;
  if (auto* controller = dynamic_cast<CChatMsgController*>(host))
    m_pInputHandler->SetNavigationKeyHandler(controller);
}

// ---- tools ----

void CChatCommentInputItem::UpdateToolButtons() {
  CChatDataManager* data = GetChatDataManager();
  CChatSessionService* service = GetChatSessionService();
  if (!data || !service) return;
  // A room system's chat offers no compose tools, in its reply boxes neither.
  const bool restricted = service->IsToolbarlessBuddy(m_sessionId.GetString());
  // Taking a screenshot into a reply needs the page's screenshot, which the page does not
  // offer to reply boxes yet: the button stays, disabled.
  if (m_pBtnScreenshot) {
    m_pBtnScreenshot->SetVisible(data->IsScreenshotEnabled() && !restricted);
    m_pBtnScreenshot->SetEnabled(false);
  }
  if (m_pBtnFile) m_pBtnFile->SetVisible(!data->IsFileTransferDisabled() && !restricted);
  if (m_pBtnCodeSnippet)
    m_pBtnCodeSnippet->SetVisible(!m_sessionId.IsEmpty() && data->IsCodeSnippetPolicyOn() &&
                                  data->IsCodeSnippetEnabled() && !restricted);
  if (m_pBtnRecordVoice)
    m_pBtnRecordVoice->SetVisible(data->IsVoiceMessagePolicyOn() && data->IsVoiceMessageEnabled() &&
                                  !restricted);
  if (m_pBtnEmoji) m_pBtnEmoji->SetVisible(!restricted);
}

bool CChatCommentInputItem::OnToolButtonClick(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  if (sender == m_pBtnFile) {
    m_toolDialogOpen = 1;
    PickFiles();
  } else if (sender == m_pBtnRecordVoice) {
    StartVoiceRecording();
  } else if (sender == m_pBtnRecordSend || sender == m_pBtnRecordCancel) {
    StopVoiceRecording(sender == m_pBtnRecordSend ? kStopSend : kStopCancel);
    OpenEditor(true, false);
  } else if (sender == m_pBtnCodeSnippet) {
    m_toolDialogOpen = 1;
    OpenCodeSnippetEditor();
  }
  return true;
}

void CChatCommentInputItem::PickFiles() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  auto* controller =
      chat ? dynamic_cast<CChatMsgController*>(chat->GetSessionHost(m_sessionId.GetString()))
           : nullptr;
  CChatMsgPanel* panel = controller ? controller->GetPanel() : nullptr;
  if (!panel) return;
  const bool multiple =
      !m_pFileContainer || m_pFileContainer->GetCount() < CChatInputBoxHelper::kMaxAttachments;
  panel->ShowUploadMenu(m_pBtnFile, m_threadId, false, multiple);
}

void CChatCommentInputItem::OpenCodeSnippetEditor() {
  if (!m_pPaintManager) return;
  HWND window = m_pPaintManager->GetPaintWindow();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (GetSourceCodeEditMgr().EnsureLoaded())
    container->ShowCodeSnippetEditWnd(window, 1, m_sessionId, m_threadId, Vrel::CStringW(),
                                      Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(),
                                      nullptr);
  else container->ShowCodeSnippetDownloadWnd(window, m_sessionId, m_threadId, Vrel::CStringW());
}

void CChatCommentInputItem::InsertMention(const Vrel::CStringW& jid) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !m_pInputHandler || jid.IsEmpty()) return;
  const Vrel::CStringW name = service->GetBuddyDisplayNameByJid(jid.GetString());
  m_pInputHandler->InsertMention(jid, u"@" + name, 1);
}

void CChatCommentInputItem::AttachFile(int, const Vrel::CStringW& path) {
  if (!m_pEdit || !m_pFileContainer) return;
  m_toolRunning = 1;
  AttachFileRequest request;
  request.sessionId = m_sessionId;
  request.messageId = m_threadId;
  request.inputHelper = &m_inputBoxHelper;
  request.filePath = path;
  SendHub<kNotifyComposeFileAttach>(&request, 0);
  OpenEditor(true, false);
  m_toolRunning = 0;
}

void CChatCommentInputItem::OnInputCommand(int code) {
  switch (code) {
    case 2:
      if (m_pOwner) m_pOwner->ScrollReplyInputIntoView();
      StartVoiceRecording();
      break;
    case 3: m_toolDialogOpen = 1; break;
    case 4:
      if (m_pOwner) m_pOwner->ScrollReplyInputIntoView();
      m_toolDialogOpen = 1;
      OpenCodeSnippetEditor();
      break;
    default:
      // 1, the screenshot, waits for the page's screenshot as the button does.
      break;
  }
}

void CChatCommentInputItem::InsertNewLine() {
  if (m_pEdit && m_pEdit->IsVisible() && m_pEdit->IsFocused() && m_pInputHandler)
    m_pInputHandler->InsertNewLine();
}

// ---- height ----

bool CChatCommentInputItem::OnSizeEvent(void*) {
  AdjustHeight();
  return true;
}

void CChatCommentInputItem::AdjustHeight() {
  if (!m_pEdit || !m_pBtnInput || !m_pEditRow || !m_pWinRecordVoice || !m_pFileContainer ||
      !m_pInputLayout || m_adjustingHeight)
    return;
  // The heights set here raise the size events that run this again: those wait.
  m_adjustingHeight = 1;
  int total = 0;
  if (m_pEditRow->IsVisible()) {
    const RECT editPos = m_pEdit->GetPos();
    int content = m_pEdit->GetFitContentSize(editPos.right - editPos.left, true).cy;
    if (content == 0) {
      // An empty edit is measured as one blank line, the edit's text left alone: changing it
      // here, inside its own change notice, would raise that notice again and again and feed
      // the compose handler a change nobody made.
      const RECT pad = ToPixel(m_pEdit->GetInset());
      content =
          m_pEdit->MeasureSampleText(u" ", kReplyMeasureWidth, true).cy + pad.top + pad.bottom;
    }
    const RECT rowInset = ToPixel(m_pEditRow->GetInset());
    const int wanted = content + rowInset.top + rowInset.bottom;
    int attachments = 0;
    if (m_pFileContainer->IsVisible()) {
      const RECT padding = ToPixel(m_pFileContainer->GetPadding());
      const RECT inset = ToPixel(m_pFileContainer->GetInset());
      attachments = m_pFileContainer->GetFixedHeight(true) + padding.top + padding.bottom +
                    inset.top + inset.bottom;
    }
    int limit = m_pEdit->GetMaxHeight() > 0 ? ToPixel(m_pEdit->GetMaxHeight()) : wanted;
    if (attachments > 0 && m_pOwner && m_pPaintManager) {
      RECT window = {};
      ::GetClientRect(m_pPaintManager->GetPaintWindow(), &window);
      const int share = (window.bottom - window.top) * kReplyEditShare / 100 - attachments;
      if (limit >= share) limit = share;
    }
    const int row = std::min(limit, wanted);
    if (m_pEditRow->GetFixedHeight(true) != row) m_pEditRow->SetFixedHeight(row, true);
    total = row + attachments;
  } else if (m_pBtnInput->IsVisible()) {
    total = m_pBtnInput->GetFixedHeight(true);
  } else if (m_pWinRecordVoice->IsVisible()) {
    total = m_pWinRecordVoice->GetFixedHeight(true);
  }
  total = std::max(total, ToPixel(kMinHeight));
  const bool changed = GetFixedHeight(true) != total;
  if (changed) SetFixedHeight(total, true);
  m_adjustingHeight = 0;
  if (changed && m_pOwner) m_pOwner->LayoutThreadPart();
}

// ---- timers ----

void CChatCommentInputItem::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_voiceTickTimer) {
    OnVoiceRecordTick();
    return;
  }
  if (timer != &m_killFocusTimer && timer != &m_textChangeTimer && timer != &m_focusLeaveTimer)
    return;
  timer->Stop();
  if (timer == &m_killFocusTimer) {
    CollapseIfIdle();
  } else if (timer == &m_textChangeTimer) {
    if (m_pOwner) m_pOwner->SaveReplyDraft();
  } else if (!IsToolButtonFocused()) {
    SetToolsKeyboardEnabled(false);
  }
}
