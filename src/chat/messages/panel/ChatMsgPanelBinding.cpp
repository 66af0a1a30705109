// The panel's one-time set-up and its teardown: the layout's controls found and labelled,
// the delegates on their event sources, and everything released in the order the rest of the
// module relies on (the controller's pointers cleared before the handler and the window go).

#include <algorithm>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/ControlBinding.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "duilib/ScrollBarUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"

namespace {

// What a control gets when it is bound: string ids of its text, tooltip and accessible
// display name, prefix and suffix (0: left as the layout has it).
struct PanelBindTexts {
  UINT text = 0;
  UINT tooltip = 0;
  UINT accName = 0;
  UINT accPrefix = 0;
  UINT accSuffix = 0;
};

constexpr int kPinnedAvatarCorner = 4;

void ApplyBindTexts(DuiLib::CControlUI& control, const PanelBindTexts& texts) {
  if (texts.text) control.SetText(module_res::Text(texts.text));
  if (texts.tooltip) control.SetToolTip(module_res::Text(texts.tooltip));
  if (!texts.accName && !texts.accPrefix && !texts.accSuffix) return;
  DuiLib::CAccProxyObject* acc = control.GetAccProxyObject();
  if (!acc) return;
  if (texts.accName) acc->SetDisplayName(module_res::Text(texts.accName));
  if (texts.accPrefix) acc->SetPrefixName(module_res::Text(texts.accPrefix));
  if (texts.accSuffix) acc->SetSuffixName(module_res::Text(texts.accSuffix));
}

// A button shows its menu below itself: the arrow look and the accessible role say so.
void MakeDropDownButton(DuiLib::CControlUI* control) {
  if (control) control->SetCustomizeAccRole(u"buttondropdown");
}

}  // namespace

void CChatMsgPanel::BindControls() {
  if (!m_pPaintManager) return;
  // Stores the named control inside the panel as the member's type and gives it its texts.
  auto bind = [this]<class T>(LPCTSTR name, T*& member, const PanelBindTexts& texts = {}) {
    member = BindControl<T>(this, name);
    if (member) ApplyBindTexts(*member, texts);
    return member;
  };
  using chat_res::kStringAccSuffixHeader;
  using chat_res::kStringAccSuffixToolbar;

  bind(u"win_new_chat_ui", m_pNewChatUI);
  bind(u"lb_newchat_to", m_pLbNewChatTo, {.text = chat_res::kStringNewChatTo});
  bind(u"add_to_chat_box", m_pAddToChatBox);
  bind(u"ctrl_new_chat_line", m_pNewChatLine);
  bind(u"cancel_add_to_chat", m_pCancelAddToChat, {.accName = chat_res::kStringAccCancelNewChat});
  if (bind(u"pin_content_area", m_pPinContentArea,
           {.tooltip = chat_res::kStringJumpToMessage,
            .accPrefix = chat_res::kStringAccPinnedPrefix,
            .accSuffix = chat_res::kStringJumpToMessage}))
    m_pPinContentArea->SetCustomizeAccRole(u"pushbutton");
  if (bind(u"pin_msg_img", m_pPinMsgImg, {.tooltip = chat_res::kStringJumpToMessage}))
    if (auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pPinMsgImg))
      avatar->SetAvatarCornerRadius(kPinnedAvatarCorner, kPinnedAvatarCorner);
  if (bind(u"pin_richedit", m_pPinRichEdit, {.tooltip = chat_res::kStringJumpToMessage})) {
    // The pinned text reports clicks and its wanted size, shows the keyboard focus
    // outline, and keeps its two lines exactly 270 twips apart in the UI font.
    m_pPinRichEdit->SetEventMask(m_pPinRichEdit->GetEventMask() | ENM_MOUSEEVENTS |
                                 ENM_REQUESTRESIZE);
    m_pPinRichEdit->SetOutline(true);
    PARAFORMAT2 paragraph = {};
    paragraph.cbSize = sizeof(paragraph);
    paragraph.dwMask = PFM_LINESPACING;
    paragraph.bLineSpacingRule = 4;
    paragraph.dyLineSpacing = kPinnedLineSpacingTwips;
    m_pPinRichEdit->SetParaFormat(paragraph);
    m_pPinRichEdit->SetLangOptions(m_pPinRichEdit->GetLangOptions() | IMF_UIFONTS);
  }
  bind(u"pin_content_more", m_pPinContentMore, {.accName = chat_res::kStringAccMorePinned});
  bind(u"layout_session_group_header", m_pGroupHeader);
  bind(u"chat_options_bar", m_pOptionsBar);
  bind(u"layout_session_group_name", m_pGroupNameLayout);
  if (bind(u"btn_session_group_name", m_pBtnGroupName, {.accSuffix = kStringAccSuffixHeader}))
    if (auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pBtnGroupName))
      m_rcGroupNameTextPadding = label->GetTextPadding();
  bind(u"lb_personal_status", m_pLbPersonalStatus);
  bind(u"ctrl_muted_icon", m_pMutedIcon);
  bind(u"chkbox_star", m_pChkStar, {.accSuffix = kStringAccSuffixHeader});
  bind(u"ctrl_separator_line_star", m_pStarSeparator);
  bind(u"btn_session_group_members", m_pBtnGroupMembers, {.accSuffix = kStringAccSuffixHeader});
  bind(u"btn_dock_in_out", m_pBtnDockInOut, {.accSuffix = kStringAccSuffixHeader});
  bind(u"btn_session_group_info", m_pBtnGroupInfo, {.accSuffix = kStringAccSuffixHeader});
  bind(u"chat_msg_panel_msg_list", m_pMsgList, {.accName = chat_res::kStringMsgListAccName});
  // A list draws no text of its own; its text is what screen readers call it.
  if (m_pMsgList) m_pMsgList->SetText(module_res::Text(chat_res::kStringMsgListAccName));
  bind(u"chat_msg_panel_encryption_icon", m_pEncryptionIcon);
  bind(u"chat_msg_panel_external_icon", m_pExternalIcon,
       {.text = chat_res::kStringExternalIndicator});
  bind(u"lb_inputstate", m_pLbInputState);
  bind(u"lb_inputstate2", m_pLbInputState2);
  if (bind(u"chat_msg_panel_whole_input", m_pWholeInput)) BindComposeHeight();
  bind(u"chat_msg_panel_normal_input", m_pNormalInput);
  if (bind(u"chat_msg_panel_files_container", m_pFilesContainer,
           {.accName = chat_res::kStringAccFilesContainer})) {
    m_pFilesContainer->OnNotify +=
        DuiLib::MakeDelegate(this, &CChatMsgPanel::OnFilesContainerNotify);
    m_bFilesContainerBound = true;
  }
  bind(u"chat_msg_panel_action_bar", m_pActionBar);
  bind(u"ctrl_separator_line_members", m_pMembersSeparator);
  if (bind(u"btn_meet", m_pBtnMeet,
           {.accName = chat_res::kStringAccStartMeeting, .accSuffix = kStringAccSuffixHeader}))
    UpdateMeetButtonIcon();
  MakeDropDownButton(
      bind(u"btn_meet_option", m_pBtnMeetOption,
           {.accName = chat_res::kStringAccMeetOptions, .accSuffix = kStringAccSuffixHeader}));
  bind(u"ctrl_separator_line_meet_option", m_pMeetOptionSeparator);
  bind(u"btn_screen_shot", m_pBtnScreenShot,
       {.text = chat_res::kStringScreenshot,
        .accName = chat_res::kStringScreenshot,
        .accSuffix = kStringAccSuffixToolbar});
  MakeDropDownButton(bind(
      u"btn_screen_shot_option", m_pBtnScreenShotOption,
      {.accName = chat_res::kStringAccScreenshotOptions, .accSuffix = kStringAccSuffixToolbar}));
  bind(u"btn_upload", m_pBtnUpload,
       {.text = chat_res::kStringUploadFile,
        .accName = chat_res::kStringUploadFile,
        .accSuffix = kStringAccSuffixToolbar});
  bind(u"btn_record_voice", m_pBtnRecordVoice,
       {.text = chat_res::kStringRecordVoice,
        .accName = chat_res::kStringRecordVoice,
        .accSuffix = kStringAccSuffixToolbar});
  bind(u"btn_code_snippet", m_pBtnCodeSnippet,
       {.text = chat_res::kStringCodeSnippet,
        .accName = chat_res::kStringCodeSnippet,
        .accSuffix = kStringAccSuffixToolbar});
  bind(u"btn_sendemoji", m_pBtnSendEmoji,
       {.accName = chat_res::kStringAccEmoji, .accSuffix = kStringAccSuffixToolbar});
  bind(u"vq_panel", m_pRoomPanel);
  bind(u"vq_meet_with", m_pRoomMeetWith);
  bind(u"btn_vq_meet", m_pBtnRoomMeet);
  bind(u"btn_mark_as_unread", m_pBtnMarkAsUnread);
  bind(u"btn_unread_msg_up", m_pBtnUnreadMsgUp);
  bind(u"btn_unread_msg_down", m_pBtnUnreadMsgDown);
  bind(u"btn_jump_to_recent_msgs", m_pBtnJumpToRecentMsgs,
       {.text = chat_res::kStringJumpToRecentMessages});
  bind(u"btn_jump_to_first_unread", m_pBtnJumpToFirstUnread,
       {.text = chat_res::kStringJumpToFirstUnread});
  bind(u"btn_jump_to_latest", m_pBtnJumpToLatest, {.text = chat_res::kStringJumpToLatest});
  bind(u"chat_msg_panel_input_area", m_pInputArea);
  if (bind(u"chat_msg_panel_input", m_pInput)) BindInputHandler();
  bind(u"fake_edit_input", m_pFakeInput);
  bind(u"fake_edit_input_link_text", m_pFakeInputLink);
  bind(u"win_record_voice", m_pRecordVoiceBar);
  bind(u"record_voice_left_padding", m_pRecordVoiceLeftPad);
  bind(u"btn_record_voice_cancel", m_pBtnRecordVoiceCancel,
       {.tooltip = chat_res::kStringPanelCancel});
  bind(u"record_voice_progress", m_pRecordVoiceProgress);
  bind(u"lb_record_voice_time", m_pLbRecordVoiceTime);
  bind(u"btn_record_voice_send", m_pBtnRecordVoiceSend,
       {.tooltip = chat_res::kStringSendVoiceMessage});
  bind(u"record_voice_right_padding", m_pRecordVoiceRightPad);
  bind(u"win_chatNotification", m_pChatNotification);
  bind(u"chatNotification_text", m_pChatNotificationText);
  bind(u"chat_msg_panel_whole_my_note", m_pMyNotePanel);
  bind(u"pic_my_personal_space", m_pPicMyPersonalSpace);
  bind(u"lb_my_personal_space", m_pLbMyPersonalSpace, {.text = chat_res::kStringMyPersonalSpace});
  bind(u"lb_collect_personal_msg", m_pLbCollectPersonalMsg,
       {.text = chat_res::kStringCollectPersonalMessages});
  bind(u"chat_msg_panel_context", m_pMsgPanelContext);
  bind(u"one_chat_new_screen", m_pOneChatNewScreen);
  bind(u"lb_one_chat_new_screen", m_pLbOneChatNewScreen);
  bind(u"btn_one_chat_new_screen", m_pBtnOneChatNewScreen);
  bind(u"vq_new_chat_screen", m_pRoomNewChatScreen);
  bind(u"lb_vq_new_chat_screen", m_pLbRoomNewChatScreen);
  bind(u"btn_vq_new_chat_screen", m_pBtnRoomNewChatScreen);
  if (bind(u"vertical_start_chat", m_pStartChatIndicator)) m_pStartChatIndicator->SetFloat(true);
  bind(u"pic_indicate_start_chat", m_pPicStartChat);
  bind(u"lb_indicate_start_chat", m_pLbStartChat, {.text = chat_res::kStringStartChatIndicator});
  bind(u"limited_broadcast_area", m_pLimitedBroadcastArea);
  bind(u"lb_limited_broadcast", m_pLbLimitedBroadcast);
  bind(u"win_emoji_download", m_pEmojiDownloadBar);
  bind(u"icon_emoji_download_tip", m_pEmojiDownloadIcon);
  if (bind(u"lb_emoji_download_tip", m_pEmojiDownloadTip))
    m_pEmojiDownloadTip->SetEventMask(m_pEmojiDownloadTip->GetEventMask() | ENM_REQUESTRESIZE);
  bind(u"btn_cancel_download_emoji_from_msgpanel", m_pBtnCancelEmojiDownload,
       {.text = chat_res::kStringPanelCancel});
  bind(u"btn_download_emoji_from_msgpanel", m_pBtnEmojiDownload,
       {.text = chat_res::kStringDownloadEmoji});
  bind(u"win_chk_download_emoji_donot_remind_me", m_pEmojiDontRemindBox);
  bind(u"chk_download_emoji_donot_remind_me", m_pChkEmojiDontRemind,
       {.text = chat_res::kStringDontRemindMe});
  bind(u"btn_phone", m_pBtnPhone,
       {.tooltip = chat_res::kStringCallButton,
        .accName = chat_res::kStringCallButton,
        .accSuffix = kStringAccSuffixHeader});
  bind(u"ctrl_name_left_padding", m_pNameLeftPad);
  bind(u"ctrl_name_right_padding", m_pNameRightPad);

  UpdateInputInset();
  RefreshMeetIcons();
  UpdateHeaderAccName(Vrel::CStringW());
  if (m_pActionBar) ApplyBindTexts(*m_pActionBar, {.accName = chat_res::kStringAccComposeTools});
}

// The compose box's height: the layout's, unless the user dragged the box to a stored height
// that lies between that height and the box's maximum.
void CChatMsgPanel::BindComposeHeight() {
  if (!m_pWholeInput) return;
  m_nInputHeight = m_pWholeInput->GetFixedHeight();
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  const int stored = data->LoadEditBoxHeight();
  if (stored > 0 && stored >= m_nInputHeight && stored <= m_pWholeInput->GetMaxHeight())
    m_nInputHeight = stored;
}

// The compose box's input handler works with the compose helper and, when the chat
// data exists, keeps its copied content there.
void CChatMsgPanel::BindInputHandler() {
  if (!m_pInput) return;
  CChatDataManager* data = GetChatDataManager();
  ISessionEditInputHandler::CopyPasteDelegate* copyPaste = data;
  m_pInputHandler = new CSessionEditInputHandler(&m_inputBoxHelper, m_pInput, copyPaste);
  m_pInputHandler->AttachEdit(m_pInput);
  m_pInput->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgPanel::OnNotify);
}

void CChatMsgPanel::AddDelegate(DuiLib::CControlUI* control,
                                DuiLib::CEventSource DuiLib::CControlUI::*source,
                                bool (CChatMsgPanel::*handler)(void*)) {
  if (!control) return;
  DuiLib::CEventSource& events = control->*source;
  auto delegate = DuiLib::MakeDelegate(this, handler);
  events += delegate;
  m_addedDelegates.push_back(
      {control, &events, std::unique_ptr<DuiLib::CDelegateBase>(delegate.Copy())});
}

void CChatMsgPanel::AddDelegates() {
  using DuiLib::CControlUI;
  constexpr auto kNotify = &CControlUI::OnNotify;
  constexpr auto kEvent = &CControlUI::OnEvent;
  constexpr auto kSize = &CControlUI::OnSize;
  AddDelegate(m_pAddToChatBox, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pCancelAddToChat, kNotify, &CChatMsgPanel::OnNotify);
  // The pointer over any part of the header is over the header: its name and buttons take
  // the pointer's events themselves.
  if (m_pGroupHeader) {
    struct Collect {
      static DuiLib::CControlUI* CALLBACK Proc(DuiLib::CControlUI* c, LPVOID data) {
        static_cast<std::vector<DuiLib::CControlUI*>*>(data)->push_back(c);
        return nullptr;
      }
    };
    std::vector<DuiLib::CControlUI*> header;
    m_pGroupHeader->FindControl(Collect::Proc, &header, UIFIND_ALL);
    if (std::find(header.begin(), header.end(), m_pGroupHeader) == header.end())
      header.push_back(m_pGroupHeader);
    for (CControlUI* control : header)
      AddDelegate(control, kEvent, &CChatMsgPanel::OnGroupHeaderEvent);
  }
  AddDelegate(m_pBtnGroupName, kSize, &CChatMsgPanel::OnGroupNameSize);
  // The name is centred in the header's width, and its button and spacers keep the fixed
  // widths that centring gave them: a header made narrower or wider (the info panel opening
  // or closing beside the messages) leaves the name button's size alone, so the header's own
  // new size lays the name out again, before the bar places its items.
  AddDelegate(m_pGroupHeader, kSize, &CChatMsgPanel::OnGroupNameSize);
  AddDelegate(m_pBtnGroupName, kEvent, &CChatMsgPanel::OnGroupNameKey);
  for (CControlUI* control : {m_pChkStar, m_pBtnGroupMembers, m_pBtnDockInOut, m_pBtnGroupInfo})
    AddDelegate(control, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pMsgList, kSize, &CChatMsgPanel::OnMsgListSize);
  AddDelegate(m_pMsgList, kNotify, &CChatMsgPanel::OnMsgListNotify);
  if (m_pMsgList)
    AddDelegate(m_pMsgList->GetVerticalScrollBar(), kNotify, &CChatMsgPanel::OnMsgListNotify);
  AddDelegate(m_pEncryptionIcon, kEvent, &CChatMsgPanel::OnEncryptionIconEvent);
  AddDelegate(m_pWholeInput, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pActionBar, kSize, &CChatMsgPanel::OnActionBarSize);
  AddDelegate(m_pActionBar, kNotify, &CChatMsgPanel::OnNotify);
  for (CControlUI* control :
       {m_pBtnMeet, m_pBtnMeetOption, m_pBtnScreenShot, m_pBtnScreenShotOption, m_pBtnUpload,
        m_pBtnRecordVoice, m_pBtnCodeSnippet, m_pBtnSendEmoji, m_pBtnRoomMeet, m_pBtnMarkAsUnread})
    AddDelegate(control, kNotify, &CChatMsgPanel::OnNotify);
  for (CControlUI* control : {m_pBtnUnreadMsgUp, m_pBtnUnreadMsgDown, m_pBtnJumpToRecentMsgs,
                              m_pBtnJumpToFirstUnread, m_pBtnJumpToLatest}) {
    AddDelegate(control, kNotify, &CChatMsgPanel::OnNotify);
    AddDelegate(control, kEvent, &CChatMsgPanel::OnJumpButtonEvent);
  }
  // The input area's relayout fits the compose box to what it holds.
  AddDelegate(m_pInputArea, kSize, &CChatMsgPanel::OnInputAreaSize);
  AddDelegate(m_pInput, kSize, &CChatMsgPanel::OnInputSize);
  AddDelegate(m_pInput, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pPinRichEdit, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pPinRichEdit, kEvent, &CChatMsgPanel::OnPinnedBarEvent);
  AddDelegate(m_pPinContentArea, kEvent, &CChatMsgPanel::OnPinnedBarEvent);
  AddDelegate(m_pPinMsgImg, kEvent, &CChatMsgPanel::OnPinnedBarEvent);
  AddDelegate(m_pPinContentMore, kEvent, &CChatMsgPanel::OnPinnedBarEvent);
  AddDelegate(m_pPinContentMore, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pFakeInputLink, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pFakeInputLink, kSize, &CChatMsgPanel::OnNoticeTextSize);
  AddDelegate(m_pRecordVoiceBar, kSize, &CChatMsgPanel::OnRecordBarSize);
  AddDelegate(m_pBtnRecordVoiceCancel, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pBtnRecordVoiceSend, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pChatNotificationText, kSize, &CChatMsgPanel::OnNoticeTextSize);
  AddDelegate(m_pOneChatNewScreen, kSize, &CChatMsgPanel::OnOneChatNewScreenSize);
  AddDelegate(m_pBtnOneChatNewScreen, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pRoomNewChatScreen, kSize, &CChatMsgPanel::OnRoomNewChatScreenSize);
  for (CControlUI* control :
       {m_pBtnRoomNewChatScreen, static_cast<CControlUI*>(m_pEmojiDownloadTip), m_pBtnEmojiDownload,
        m_pBtnCancelEmojiDownload, m_pBtnPhone})
    AddDelegate(control, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pOptionsBar, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(m_pOptionsBar, kSize, &CChatMsgPanel::OnOptionsBarSize);
  AddDelegate(m_pBtnGroupName, kNotify, &CChatMsgPanel::OnNotify);
  AddDelegate(this, kNotify, &CChatMsgPanel::OnNotify);
}

void CChatMsgPanel::RemoveDelegates() {
  for (AddedDelegate& added : m_addedDelegates) *added.source -= *added.delegate;
  m_addedDelegates.clear();
  if (m_bFilesContainerBound && m_pFilesContainer)
    m_pFilesContainer->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgPanel::OnFilesContainerNotify);
  m_bFilesContainerBound = false;
}

void CChatMsgPanel::DropDelegatesInside(DuiLib::CControlUI* subtree) {
  std::erase_if(m_addedDelegates, [subtree](AddedDelegate& added) {
    for (DuiLib::CControlUI* at = added.control; at; at = at->GetParent())
      if (at == subtree) {
        *added.source -= *added.delegate;
        return true;
      }
    return false;
  });
}

// In this order: first the clicks, so that nothing starts work in a panel going away; the
// input handler before the compose box it holds; the window and its filters last.
void CChatMsgPanel::ReleaseResources() {
  // The clicks that could start work in a panel going away.
  const auto notify = DuiLib::MakeDelegate(this, &CChatMsgPanel::OnNotify);
  for (DuiLib::CControlUI* control : {m_pBtnMeet, m_pBtnGroupInfo, static_cast<CControlUI*>(this)})
    if (control) control->OnNotify -= notify;
  std::erase_if(m_addedDelegates, [this](const AddedDelegate& added) {
    return (added.control == m_pBtnMeet || added.control == m_pBtnGroupInfo ||
            added.control == this) &&
           added.source == &added.control->OnNotify;
  });
  // The session no longer has a view.
  if (ISessionService* service = GetSessionService(); service && !m_strSessionId.IsEmpty())
    service->SetSessionValue(m_strSessionId, 1);
  // The controller forgets the window and this panel.
  if (CChatMsgController* controller = GetMsgController()) controller->DetachPanel(this);
  // The panel's timers.
  if (m_pPaintManager) m_pPaintManager->KillTimer(this);
  ReleaseTipsAndJumps();
  // The shared menus.
  ReleaseSharedMenus();
  // The input handler lets go of the compose box first.
  if (m_pInputHandler) {
    m_pInputHandler->DetachEdit();
    delete m_pInputHandler;
    m_pInputHandler = nullptr;
  }
  // The add-message handler.
  m_pAddMsgHandler.reset();
  // The window, and its filters.
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
  m_pFilterManager = nullptr;
  m_pPaintManager = nullptr;
}
