// The in-place editor of a message with files: the tiles of its attachments, the buttons that
// add more, and saving the text with one attachment range per tile, renumbered after the text.
#include "chat/items/TextAndFileMsgItemEditUI.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/AttachFileRequest.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/UploadFileRequest.h"
#include "controls/ControlFactory.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The masks a message carries its attachments under, and the tile kind of each; the two
// inline masks are pictures that stood inside the text.
struct AttachmentMask {
  int64_t mask;
  int kind;
  bool inlinePicture;
};
constexpr AttachmentMask kEditAttachmentMasks[] = {
    {attachment_mask::kJpeg, kInputItemJpeg, false},
    {attachment_mask::kPng, kInputItemPng, false},
    {attachment_mask::kGif, kInputItemGif, false},
    {attachment_mask::kFile, kInputItemFile, false},
    {attachment_mask::kInlineJpeg, kInputItemInlinePicture, true},
    {attachment_mask::kInlinePicture, kInputItemInlinePicture, true},
};

const AttachmentMask* FindAttachmentMask(int64_t mask) {
  for (const AttachmentMask& entry : kEditAttachmentMasks)
    if (entry.mask == mask) return &entry;
  return nullptr;
}

// The edit box's text insets: the right one keeps the text clear of the buttons over the box.
constexpr RECT kEditFilesTextInset = {6, 3, 78, 3};
// Half the window, less the tiles, is the most the box grows to while tiles show.
constexpr int kEditFilesBoxPercent = 50;

}  // namespace

CTextAndFileMsgItemEditUI::CTextAndFileMsgItemEditUI(DuiLib::CPaintManagerUI* manager,
                                                     CTextAndFileMsgItemUI* owner)
    : CTextMsgItemEditUI(manager, owner, 0), m_pOwnerRow(owner) {
  DuiLib::CDialogBuilder builder;
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutTextMsgEdit), u"xml", this, manager, this);
}

CTextAndFileMsgItemEditUI::~CTextAndFileMsgItemEditUI() {
  for (DuiLib::CControlUI* button : {m_pUploadButton, m_pScreenshotButton})
    if (button)
      button->OnNotify -= DuiLib::MakeDelegate(this, &CTextAndFileMsgItemEditUI::OnButtonNotify);
  if (m_pAttachmentList)
    m_pAttachmentList->OnNotify -=
        DuiLib::MakeDelegate(this, &CTextAndFileMsgItemEditUI::OnAttachmentListNotify);
}

DuiLib::CControlUI* CTextAndFileMsgItemEditUI::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && DuiLib::CompareNoCase(pstrClass, u"TextEditStyleLayout") == 0)
    return new CTextEditStyleLayoutUI;
  return m_pManager ? CreateCommonControl(pstrClass) : nullptr;
}

DuiLib::CContainerUI* CTextAndFileMsgItemEditUI::FindAttachmentList() {
  if (!m_pAttachmentList)
    m_pAttachmentList = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"file_container"));
  return m_pAttachmentList;
}

Vrel::CStringW CTextAndFileMsgItemEditUI::OwnerSessionId() const {
  return m_pOwnerRow ? m_pOwnerRow->GetSessionId() : Vrel::CStringW();
}

Vrel::CStringW CTextAndFileMsgItemEditUI::OwnerMessageId() const {
  return m_pOwnerRow ? m_pOwnerRow->GetMessageId() : Vrel::CStringW();
}

void CTextAndFileMsgItemEditUI::DoInit() {
  if (IsInitialised()) return;
  // The base hands the compose logic the attachment list (FindAttachmentList).
  CTextMsgItemEditUI::DoInit();
  if (CSessionEditInputHandler* handler = GetInputHandler()) {
    // Files and pictures on the clipboard become tiles of this edit.
    handler->SetAttachmentMode(true);
    handler->SetAttachmentsBlocked(0);
    handler->SetSessionId(OwnerSessionId());
  }
  auto setUpButton = [this](const WCHAR* name, UINT textId) {
    DuiLib::CControlUI* button = FindSubControl(name);
    if (!button) return button;
    button->OnNotify += DuiLib::MakeDelegate(this, &CTextAndFileMsgItemEditUI::OnButtonNotify);
    button->SetToolTip(module_res::Text(textId));
    if (DuiLib::CAccProxyObject* acc = button->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(textId));
    return button;
  };
  m_pUploadButton = setUpButton(u"textmsg_btn_uploadfile", chat_res::kStringUploadFile);
  m_pScreenshotButton = setUpButton(u"textmsg_btn_screenshot", chat_res::kStringScreenshot);
  if (FindAttachmentList()) {
    m_pAttachmentList->OnNotify +=
        DuiLib::MakeDelegate(this, &CTextAndFileMsgItemEditUI::OnAttachmentListNotify);
    if (DuiLib::CAccProxyObject* acc = m_pAttachmentList->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(chat_res::kStringAccEditAttachments));
  }
}

void CTextAndFileMsgItemEditUI::SetPos(RECT rc, bool needInvalidate) {
  if (DuiLib::CRichEditUI* edit = GetEditBox()) {
    const RECT inset = edit->GetInset();
    if (!EqualRect(&inset, &kEditFilesTextInset)) edit->SetInset(kEditFilesTextInset);
  }
  // The layout places both buttons over the box's right end; this editor shows them.
  for (DuiLib::CControlUI* button : {m_pUploadButton, m_pScreenshotButton})
    if (button && !button->IsVisible()) button->SetVisible(true);
  CTextMsgItemEditUI::SetPos(rc, needInvalidate);
}

// ---- content ----

void CTextAndFileMsgItemEditUI::SetEditContent(Vrel::CStringW text,
                                               const std::vector<Vrel::CStringW>& mentionTexts,
                                               const std::vector<Vrel::CStringW>& mentionedIds,
                                               const FontStyleMaskMap& styles,
                                               const std::vector<MessageSpanInfo>& spans,
                                               const std::vector<MentionRangeInfo>& mentions) {
  CTextMsgItemEditUI::SetEditContent(std::move(text), mentionTexts, mentionedIds, styles, spans,
                                     mentions);
  LoadAttachmentItems(styles);
}

void CTextAndFileMsgItemEditUI::ClearContent() {
  CTextMsgItemEditUI::ClearContent();
  m_loadedRanges.clear();
  if (!m_pAttachmentList) return;
  m_pAttachmentList->SetVisible(false);
  m_pAttachmentList->RemoveAll();
}

void CTextAndFileMsgItemEditUI::LoadAttachmentItems(const FontStyleMaskMap& styles) {
  if (!m_pAttachmentList || !m_pOwnerRow) return;
  // By start: of two ranges of one start the first met (the lower mask) wins.
  std::map<int32_t, std::pair<const FontStyleRange*, int>> byStart;
  std::set<int32_t> inlineStarts;
  for (const auto& [mask, ranges] : styles) {
    const AttachmentMask* entry = FindAttachmentMask(mask);
    if (!entry) continue;
    for (const FontStyleRange& range : ranges) {
      byStart.emplace(range.rangeStart, std::make_pair(&range, entry->kind));
      if (entry->inlinePicture) inlineStarts.insert(range.rangeStart);
    }
  }
  if (byStart.empty()) return;
  for (const auto& [start, entry] : byStart)
    if (!entry.first->rangeTextA.empty()) m_loadedRanges[entry.first->rangeTextA] = *entry.first;
  m_pAttachmentList->SetVisible(true);
  const Vrel::CStringW sessionId = OwnerSessionId();
  const Vrel::CStringW messageId = OwnerMessageId();
  // A file id marks a file of the sent message: the tile skips the local file's checks.
  for (const auto& [start, entry] : byStart)
    GetInputBox().AddFileItem(Vrel::CStringW(entry.first->rangeTextB.c_str()), sessionId, messageId,
                              Vrel::CStringW(entry.first->rangeTextA.c_str()),
                              inlineStarts.count(start) ? 1 : 0, entry.second, start, 1);
}

void CTextAndFileMsgItemEditUI::UpdateAttachmentItems(int value) {
  for (int i = 0; m_pAttachmentList && i < m_pAttachmentList->GetCount(); ++i)
    if (auto* item = dynamic_cast<CInputItemBase*>(m_pAttachmentList->GetItemAt(i)))
      item->SetFlagA(value);
}

// ---- the box's height and look ----

int CTextAndFileMsgItemEditUI::GetContentHeight() const {
  int height = CTextMsgItemEditUI::GetContentHeight();
  if (m_pAttachmentList && m_pAttachmentList->IsVisible()) {
    const RECT padding = m_pAttachmentList->GetPadding();
    height += m_pAttachmentList->GetFixedHeight(true) + ToPixel(padding.top + padding.bottom);
  }
  return height;
}

void CTextAndFileMsgItemEditUI::AdjustInputHeight() {
  // Without its tiles' list this editor's box keeps the height it has.
  if (!GetEditBox() || !m_pOwnerRow || !m_pAttachmentList) return;
  CTextMsgItemEditUI::AdjustInputHeight();
}

int CTextAndFileMsgItemEditUI::GetInputHeightLimit() const {
  int limit = CTextMsgItemEditUI::GetInputHeightLimit();
  if (!m_pAttachmentList || !m_pAttachmentList->IsVisible() || !m_pManager) return limit;
  const RECT padding = m_pAttachmentList->GetPadding();
  const RECT inset = m_pAttachmentList->GetInset();
  const int tiles = m_pAttachmentList->GetFixedHeight(true) +
                    ToPixel(padding.top + padding.bottom) + ToPixel(inset.top + inset.bottom);
  RECT client = {0, 0, 0, 0};
  if (tiles <= 0 || !::GetClientRect(m_pManager->GetPaintWindow(), &client)) return limit;
  const int half = (client.bottom - client.top) * kEditFilesBoxPercent / 100 - tiles;
  // A window too small for the tiles leaves the box its own limit.
  if (half > 0 && (limit == 0 || limit >= half)) limit = half;
  return limit;
}

void CTextAndFileMsgItemEditUI::UpdateFocusLook() {
  DuiLib::CControlUI* area = GetInputArea();
  if (!area || !GetEditBox() || !m_pAttachmentList) return;
  const bool focused = IsEditBoxFocused() || m_pAttachmentList->IsFocused();
  area->SetBkImage(focused ? chat_res::kEditBoxFocusedLook : chat_res::kEditBoxLook);
}

// ---- buttons and tiles ----

void CTextAndFileMsgItemEditUI::SetButtonsState(bool enabled, UINT textId) {
  CTextMsgItemEditUI::SetButtonsState(enabled, textId);
  // The upload sources are not offered yet: the upload button is never enabled here.
  if (m_pUploadButton && !enabled) m_pUploadButton->SetEnabled(false);
  if (m_pScreenshotButton) m_pScreenshotButton->SetEnabled(enabled);
  if (m_pOwnerRow) m_pOwnerRow->ShowSendingAnimation(!enabled);
}

void CTextAndFileMsgItemEditUI::UpdateUploadButtonState() {
  if (!m_pAttachmentList || !m_pUploadButton) return;
  // A full list takes no more files; below that the button waits for the upload sources.
  if (m_pAttachmentList->GetCount() >= CChatInputBoxHelper::kMaxAttachments)
    m_pUploadButton->SetEnabled(false);
}

bool CTextAndFileMsgItemEditUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender || msg->sType != DUI_MSGTYPE_CLICK) return true;
  if (msg->pSender == m_pUploadButton) OnUploadFileClicked();
  else if (msg->pSender == m_pScreenshotButton) OnScreenshotClicked();
  return true;
}

void CTextAndFileMsgItemEditUI::OnUploadFileClicked() {
  if (!m_pOwnerRow || !m_pUploadButton) return;
  UploadFileRequest request;
  request.sessionId = m_pOwnerRow->GetSessionId();
  request.messageId = m_pOwnerRow->GetMessageId();
  request.anchor = m_pUploadButton;
  if (request.sessionId.IsEmpty() || request.messageId.IsEmpty()) return;
  SendHub<kNotifyEditUploadFile>(&request, 0);
}

void CTextAndFileMsgItemEditUI::OnScreenshotClicked() {
  if (!m_pOwnerRow) return;
  CChatUIManager* chat = GetChatUIManager();
  auto* controller =
      chat ? dynamic_cast<CChatMsgController*>(chat->GetSessionHost(OwnerSessionId().GetString()))
           : nullptr;
  // The capture remembers the message, so that the picture joins this edit.
  if (controller) controller->StartScreenCapture(false, m_pOwnerRow->GetMessageId(), 1);
}

void CTextAndFileMsgItemEditUI::HandleAttachmentRequest(const Vrel::CStringW& path) {
  if (path.IsEmpty() || !GetEditBox() || !m_pAttachmentList || !m_pOwnerRow) return;
  AttachFileRequest request;
  request.sessionId = OwnerSessionId();
  request.messageId = m_pOwnerRow->GetMessageId();
  request.inputHelper = &GetInputBox();
  request.filePath = path;
  SendHub<kNotifyComposeFileAttach>(&request, 0);
}

bool CTextAndFileMsgItemEditUI::OnAttachmentListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pAttachmentList) return true;
  if (msg->sType == DUI_MSGTYPE_ITEMCOUNTCHANGED) {
    if (msg->lParam > static_cast<LPARAM>(msg->wParam)) FocusInput();
    UpdateUploadButtonState();
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS || msg->sType == u"setfocuseditemfocus") {
    if (m_pManager && m_pManager->GetFocus() == m_pAttachmentList) {
      Skarn::ActiveWindowToTop(m_pManager->GetPaintWindow(), TRUE);
      FocusInput();
    }
  }
  return false;
}

// ---- saving ----

void CTextAndFileMsgItemEditUI::CommitSave() {
  if (!SaveEdit(true)) return;
  SetButtonsState(false, chat_res::kStringEditSaving);
  UpdateAttachmentItems(0);
}

void CTextAndFileMsgItemEditUI::KeepRecordedSizes(FontStyleMaskMap& masks) const {
  for (const AttachmentMask& entry : kEditAttachmentMasks) {
    auto ranges = masks.find(entry.mask);
    if (ranges == masks.end()) continue;
    for (FontStyleRange& range : ranges->second) {
      auto loaded =
          range.rangeTextA.empty() ? m_loadedRanges.end() : m_loadedRanges.find(range.rangeTextA);
      if (loaded == m_loadedRanges.end()) continue;
      // Value 3 is the size in bytes, values 4 and 5 the picture's width and height.
      for (int value = 2; value <= 4; ++value)
        if (range.numbers[value] == 0) range.numbers[value] = loaded->second.numbers[value];
    }
  }
}

int CTextAndFileMsgItemEditUI::SaveEdit(bool checkMentionAll) {
  if (!m_pOwnerRow) return 0;
  // A tile whose file went or changed is taken away with its warning; nothing goes then.
  if (!GetInputBox().CheckAttachmentsBeforeSend()) return 0;
  Vrel::CStringW text;
  std::vector<MessageSpanInfo> spans;
  std::vector<MentionRangeInfo> mentions;
  CollectEditContent(text, spans, mentions);
  // Not trimmed: spaces are saved, and so is an empty text while tiles remain.
  if (text.IsEmpty() && m_pAttachmentList && m_pAttachmentList->GetCount() == 0) return 0;
  ShiftRangesForEmoji(spans, mentions, text, 1);
  FontStyleMaskMap masks = CollectStyleMasks(text, spans, mentions);
  text.Replace(u"\v", u"\r");
  const int32_t length = text.GetLength();
  // The message's earlier attachment ranges never go back: the tiles give them anew.
  for (const AttachmentMask& entry : kEditAttachmentMasks) masks.erase(entry.mask);
  GetInputBox().AppendAttachmentRanges(masks, length);
  KeepRecordedSizes(masks);
  ClearFontStyleRangeMarks(masks);
  return SendEditRequest(text, spans, mentions, masks, checkMentionAll);
}
