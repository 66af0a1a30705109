// The in-place editor of a text message: loading the message's body into the edit box, the
// box's height, and saving the edit through the content check and the backend session.
#include "chat/items/TextMsgItemEditUI.h"

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/RichEditObjects.h"
#include "chat/input/RichTextMarking.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MsgCheckInfo.h"
#include "controls/ControlBinding.h"
#include "duilib/AccProxyObject.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/EmojiHelper.h"
#include "emoji/IEmojiItem.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/MessageItemRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

// The content check's dialog hands its answer back under this origin (the list's helper).
constexpr int kEditContentCheckOrigin = 3;
// Compared with both the `kind` of a mention in the edit box and the `type` of a mention in the
// request, so the two must go on using the same number.
constexpr int kEditMentionOfAll = 2;
// The emoji type decides how the record's number is read: for this one it is the id of a built-in
// emoji, for the next one it is a pointer to an IEmojiItem.
constexpr int kEditEmojiBuiltin = 2;
constexpr int kEditEmojiCatalogue = 8;
// A group this large asks before everybody in it is mentioned.
constexpr int kEditLargeGroupMembers = 1000;
// Wide enough that the single blank measured for an empty box never wraps, so the result is the
// height of one line.
constexpr int kEditMeasureWidth = 9999;
// Stands for an emoji the message names but this client cannot draw.
constexpr WCHAR kEditMissingEmoji[] = u"\u2BF0";
// Tells a mention of everybody from the bare session id: "g1.atall" in a loaded message becomes
// "g1" in RestoreMentions, and SendEditRequest puts the suffix back.
const Vrel::CStringW kEditAtAllSuffix(u".atall");

// Start, exclusive end and user id of every object embedded in the edit, in text order.
struct EditObject {
  LONG cp;
  // The key under which the input handler finds its own record of the object; see GetEmojiObject
  // in CollectEditContent.
  DWORD user;
};
// An edit that gives no OLE interface yields an empty list, which CollectEditContent takes as text
// without objects.
std::vector<EditObject> EditObjects(DuiLib::CRichEditUI* edit) {
  std::vector<EditObject> objects;
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (edit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) != S_OK ||
      !ole)
    return objects;
  const LONG count = ole->GetObjectCount();
  for (LONG i = 0; i < count; ++i) {
    // The rich edit checks cbStruct, so it has to be set before GetObject. No interfaces are asked
    // for, so the entries hold nothing that must be released.
    REOBJECT object = {};
    object.cbStruct = sizeof(object);
    if (ole->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) == S_OK)
      objects.push_back({object.cp, object.dwUser});
  }
  // EM_GETOLEINTERFACE hands out a counted reference, which is given back here once the positions
  // have been copied.
  ole->Release();
  // CollectEditContent walks the text once from left to right and skips an object that lies before
  // the place it has reached, so the order matters.
  std::stable_sort(objects.begin(), objects.end(),
                   [](const EditObject& a, const EditObject& b) { return a.cp < b.cp; });
  return objects;
}

CEmojiHelper* EditEmojiHelper() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetEmojiHelper() : nullptr;
}

}  // namespace

CTextMsgItemEditUI::CTextMsgItemEditUI(DuiLib::CPaintManagerUI* manager, CTextMsgItemUI* owner,
                                       int build)
    : m_pOwner(owner), m_pEmojiParser(std::make_unique<CTextMsgEmojiParser>()) {
  // With `build` zero no child controls are made here. DoInit checks each control it looks up, so
  // those it does not find simply stay unused.
  if (!build) return;
  DuiLib::CDialogBuilder builder;
  // The layout's attachment list is a module class, though this editor leaves it hidden.
  CRowBuilderCallback callback(nullptr);
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutTextMsgEdit), u"xml", &callback, manager,
                 this);
}

// Takes back the delegates DoInit added. This must happen while the child controls still exist,
// that is before the base class destructor runs, or they could call into an editor that is already
// half destroyed.
CTextMsgItemEditUI::~CTextMsgItemEditUI() {
  if (m_pInputArea)
    m_pInputArea->OnSize -= DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnInputAreaSizeEvent);
  if (m_pEditBox) {
    m_pEditBox->OnNotify -= DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnEditNotify);
    m_pEditBox->OnSize -= DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnEditSizeEvent);
  }
  for (DuiLib::CControlUI* button : {m_pEmojiButton, m_pCancelButton, m_pSaveButton})
    if (button) button->OnNotify -= DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnButtonNotify);
  m_inputBox.ShowEmojiSelectWnd(false);
  // The handler watches the edit box; it lets go before the box does.
  if (m_pInputHandler) m_pInputHandler->DetachEdit();
  m_pInputHandler.reset();
  m_pEmojiParser.reset();
}

void CTextMsgItemEditUI::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                    bool init) {
  // The base call can lead straight to DoInit, which sets up m_inputBox, so the input box has to
  // know its manager first.
  m_inputBox.SetPaintManager(manager);
  DuiLib::CVerticalLayoutUI::SetManager(manager, parent, init);
}

void CTextMsgItemEditUI::DoInit() {
  // Runs its body once. A second pass would add every delegate again, so each event would be
  // handled twice, and would replace the handler that m_inputBox points to.
  if (m_initialised) return;
  m_pInputArea = FindSubControl(u"input_area");
  if (m_pInputArea)
    m_pInputArea->OnSize += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnInputAreaSizeEvent);
  m_pEditBox = FindNamedControl<DuiLib::CRichEditUI>(this, u"textmsg_edit_input");
  if (m_pEditBox) {
    // Without an owner there is no input handler. The input box is then not set up below, and
    // SetEditContent and CollectEditContent return without loading or collecting anything.
    if (m_pOwner) {
      m_pInputHandler = std::make_unique<CSessionEditInputHandler>(
          &m_inputBox, m_pEditBox, m_pOwner->GetCopyPasteDelegate());
      m_pInputHandler->SetAttachmentsBlocked(1);
      m_pInputHandler->AttachEdit(m_pEditBox);
    }
    m_pEditBox->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnEditNotify);
    m_pEditBox->OnSize += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnEditSizeEvent);
  }
  m_pEmojiButton = FindSubControl(u"textmsg_btn_sendemoji");
  if (m_pEmojiButton) {
    m_pEmojiButton->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnButtonNotify);
    if (DuiLib::CAccProxyObject* acc = m_pEmojiButton->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(chat_res::kStringAccEmoji));
  }
  m_pCancelButton = FindSubControl(u"textmsg_btn_cancel_edit");
  if (m_pCancelButton) {
    m_pCancelButton->SetText(module_res::Text(chat_res::kStringPanelCancel));
    m_pCancelButton->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnButtonNotify);
  }
  m_pSaveButton = FindSubControl(u"textmsg_btn_save_edit");
  if (m_pSaveButton) {
    m_pSaveButton->SetText(module_res::Text(chat_res::kStringEditSave));
    m_pSaveButton->OnNotify += DuiLib::MakeDelegate(this, &CTextMsgItemEditUI::OnButtonNotify);
  }
  m_pBar = FindSubControl(u"textmsg_bar");
  m_pErrorRow = FindSubControl(u"textmsg_edit_error");
  if (m_pErrorRow) m_pErrorRow->SetText(module_res::Text(chat_res::kStringEditFailed));
  // Comes after the lookups above because the input box takes the edit, the handler and the emoji
  // button. It keeps a plain pointer to the handler, which this editor owns.
  if (m_pEditBox && m_pInputHandler) {
    m_inputBox.Init(m_pEditBox, m_pInputHandler.get(), FindAttachmentList());
    m_inputBox.SetSessionId(OwnerSessionId());
    m_inputBox.SetEmojiButton(m_pEmojiButton);
    m_inputBox.SetPickerMode(CEmojiButtonHelper::kPickerModeEmojiOnly);
    // Pasted files and pictures never leave through the compose path of an edit.
    m_inputBox.SetSendThrough(0);
  }
  m_initialised = 1;
}

Vrel::CStringW CTextMsgItemEditUI::OwnerSessionId() const {
  return m_pOwner ? m_pOwner->GetSessionId() : Vrel::CStringW();
}

// ---- loading a body ----

void CTextMsgItemEditUI::ClearContent() {
  if (m_pEditBox) m_pEditBox->SetText(u"");
  if (m_pInputHandler) m_pInputHandler->ResetObjects();
}

void CTextMsgItemEditUI::SetEditContent(Vrel::CStringW text,
                                        const std::vector<Vrel::CStringW>& mentionTexts,
                                        const std::vector<Vrel::CStringW>& /*mentionedIds*/,
                                        const FontStyleMaskMap& styles,
                                        const std::vector<MessageSpanInfo>& spans,
                                        const std::vector<MentionRangeInfo>& mentions) {
  // Clears first, even when a missing part stops the load just below, so text and emoji records of
  // an earlier load do not stay behind.
  ClearContent();
  if (!m_pOwner || !m_pEditBox || !m_pEmojiParser || !m_pInputHandler) return;
  std::vector<EmojiRangeInfo> records;
  Vrel::CStringW stripped;
  m_pEmojiParser->ParseEmojiWithSpans(text, spans, records, stripped);
  // SetTextWithEmoji can only place records whose start equals their end, as insertion points in
  // the stripped text. For other records the full text is loaded, with its emoji left in text
  // form.
  if (m_pEmojiParser->AreRangesCollapsed(records)) SetTextWithEmoji(stripped, records);
  else m_pEditBox->SetText(text.GetString());

  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  // The plain format, in the box's default text colour, is set before ApplyFontStyles below, so
  // that the message's own styles are laid over it.
  m_pEditBox->GetDefaultCharFormat(format);
  SetPlainTextFormat(*m_pEditBox, format.crTextColor);

  // The text is read back from the box because an inserted emoji takes one place there, so it can
  // differ from both `text` and `stripped`.
  RestoreMentions(Vrel::CStringW(m_pEditBox->GetText().GetData()), mentionTexts, mentions);

  // BuildFontStyleRanges can write to either map, so it gets a copy of the caller's styles. Its
  // last argument sets the direction: 0 turns masks into ranges for loading, and 1 in
  // CollectStyleMasks turns ranges back into masks.
  FontStyleMaskMap masks = styles;
  FontStyleRangeMap kinds;
  BuildFontStyleRanges(kinds, masks, 0);
  ShiftStyleRangesForEmoji(spans, kinds, text, 0);
  m_inputBox.ApplyFontStyles(kinds, true);
  // Inserting the emoji moved the selection, so it is dropped once everything is in place.
  m_pEditBox->SetSelNone();
}

void CTextMsgItemEditUI::SetTextWithEmoji(const Vrel::CStringW& text,
                                          const std::vector<EmojiRangeInfo>& records) {
  m_pEditBox->SetText(text.GetString());
  // Record positions count in the stripped text, without emoji, so each one inserted pushes the
  // later ones on by one. Records at 2 and 5 go in at 2 and then at 5 + 1 = 6. This relies on the
  // records coming in text order.
  long offset = 0;
  for (const EmojiRangeInfo& record : records) {
    if (record.start != record.end || record.start < 0) continue;
    // Held to the text's end, so a record that points past it adds its emoji at the end.
    const long at = std::min<long>(record.start + offset, m_pEditBox->GetTextLength());
    m_pEditBox->SetSel(at, at);
    bool inserted = false;
    if (!record.image.IsEmpty()) {
      if (record.type == kEditEmojiBuiltin) {
        inserted =
            m_pInputHandler->InsertBuiltinEmoji(record.image, static_cast<int>(record.identity));
      } else if (record.type == kEditEmojiCatalogue) {
        auto* item = reinterpret_cast<IEmojiItem*>(record.identity);
        inserted = item && m_pInputHandler->InsertCatalogueEmoji(item->GetText(), item);
      } else {
        continue;
      }
    }
    // An emoji that cannot be drawn still takes its one place, so later positions hold.
    if (!inserted) m_pEditBox->InsertText(at, kEditMissingEmoji);
    ++offset;
  }
}

void CTextMsgItemEditUI::RestoreMentions(const Vrel::CStringW& editText,
                                         const std::vector<Vrel::CStringW>& mentionTexts,
                                         const std::vector<MentionRangeInfo>& mentions) {
  if (!m_pInputHandler) return;
  // Mentions are appended one by one below, so those of an earlier load must go first or they
  // would be listed twice.
  m_pInputHandler->ClearMentions();
  for (const MentionRangeInfo& mention : mentions) {
    Vrel::CStringW id = mention.id;
    const int suffix = id.Find(kEditAtAllSuffix.GetString());
    if (suffix >= 0) id = id.Left(suffix);
    const Vrel::CStringW name = GetMentionDisplayText(id, mentionTexts);
    MentionRange record;
    record.id = id;
    // A mention's `end` is its last character, not the place after it. "@bob" at 3 has end 6: the
    // text needs at least 7 units, Mid takes 6 - 3 + 1 = 4 of them, and the record's exclusive end
    // becomes 7. A range outside the text falls back to the looked-up name.
    const bool inText =
        mention.start >= 0 && mention.end > mention.start && mention.end < editText.GetLength();
    record.text = inText ? editText.Mid(mention.start, mention.end - mention.start + 1) : name;
    record.start = mention.start;
    record.end = mention.end + 1;
    record.kind = mention.kind;
    m_pInputHandler->AppendMention(record);
  }
}

Vrel::CStringW CTextMsgItemEditUI::GetMentionDisplayText(
    const Vrel::CStringW& id, const std::vector<Vrel::CStringW>& mentionTexts) const {
  ISessionService* service = GetSessionService();
  if (!service || !m_pOwner) return Vrel::CStringW();
  Vrel::CStringW name;
  // Everybody is mentioned under the id of the session itself, so that id gets a fixed word and no
  // screen name lookup.
  if (id.CompareNoCase(OwnerSessionId().GetString()) == 0) {
    name = u"all";
  } else {
    int isSelf = 0;
    service->GetScreenNameByJid(id.GetString(), name, isSelf);
  }
  const Vrel::CStringW candidate = u"@" + name;
  // Prefers the spelling the message already uses: for the candidate "@all" a stored "@All" is
  // returned. Without such an entry the candidate itself is the answer.
  for (const Vrel::CStringW& text : mentionTexts)
    if (text.CompareNoCase(candidate.GetString()) == 0) return text;
  return candidate;
}

// ---- the box's height and look ----

void CTextMsgItemEditUI::AdjustInputHeight() {
  if (!m_pEditBox) return;
  const RECT inset = m_pEditBox->GetInset();
  // Only the width between the insets holds text. Before the first layout it can be zero or less,
  // so at least 1 is measured below.
  const int width = m_pEditBox->GetWidth() - ToPixel(inset.left + inset.right);
  int height = m_pEditBox->GetTextSize(std::max(width, 1), true).cy;
  // An empty box keeps the height of one line: a blank is measured in its place (without
  // a change of the text, which would tell of a change again).
  if (height == 0 || m_pEditBox->GetTextLength() == 0)
    height = m_pEditBox->MeasureSampleText(u" ", kEditMeasureWidth, true).cy;
  height += ToPixel(inset.top + inset.bottom);
  // The limit is applied after the insets are added, so it bounds the whole box. A limit of 0
  // means the box may grow freely.
  if (const int limit = GetInputHeightLimit(); limit > 0) height = std::min(height, limit);
  // The size events call this method again, so an unchanged height must cause no new layout; this
  // is what lets the resizing come to rest.
  if (height != m_pEditBox->GetFixedHeight(true)) {
    m_pEditBox->SetFixedHeight(height, true);
    if (m_pOwner) m_pOwner->UpdateLayout();
  }
  // Moving the scroll and back redraws the caret's line in view.
  const int position = m_pEditBox->GetVScrollPos();
  m_pEditBox->SetVScrollPos(position - 1);
  m_pEditBox->SetVScrollPos(position);
  m_pEditBox->ScrollCaretIntoView();
}

int CTextMsgItemEditUI::GetInputHeightLimit() const {
  return m_pEditBox && m_pEditBox->GetMaxHeight() > 0 ? ToPixel(m_pEditBox->GetMaxHeight()) : 0;
}

// Adds up the parts at their current sizes, so the box counts with the height AdjustInputHeight
// last gave it. That height is already in pixels, while insets and paddings still need scaling. At
// scale 1, insets of 4 + 4, a box of 20 with padding 2 + 2 and a bar of 30 give 1 + 8 + 24 + 30 =
// 63.
int CTextMsgItemEditUI::GetContentHeight() const {
  int height = ToPixel(1);
  if (auto* area = dynamic_cast<DuiLib::CContainerUI*>(m_pInputArea)) {
    const RECT inset = area->GetInset();
    height += ToPixel(inset.top + inset.bottom);
  }
  if (m_pEditBox) {
    const RECT padding = m_pEditBox->GetPadding();
    height += m_pEditBox->GetFixedHeight(true) + ToPixel(padding.top + padding.bottom);
  }
  if (m_pBar) height += m_pBar->GetFixedHeight(true);
  return height;
}

void CTextMsgItemEditUI::GetInputAreaRect(RECT& rect, bool /*scaled*/) const {
  rect = m_pInputArea ? m_pInputArea->GetPos() : RECT{0, 0, 0, 0};
}

void CTextMsgItemEditUI::UpdateFocusLook() {
  if (!m_pInputArea) return;
  m_pInputArea->SetBkImage(IsEditBoxFocused() ? chat_res::kEditBoxFocusedLook
                                              : chat_res::kEditBoxLook);
}

bool CTextMsgItemEditUI::IsEditBoxFocused() const { return m_pEditBox && m_pEditBox->IsFocused(); }

void CTextMsgItemEditUI::FocusInput() {
  if (!m_pEditBox) return;
  m_pEditBox->SetFocus();
  UpdateFocusLook();
}

void CTextMsgItemEditUI::InsertNewLine() {
  // Acts only while the box is visible and has the focus, so a call meant for another input leaves
  // this text alone.
  if (m_pEditBox && m_pInputHandler && m_pEditBox->IsVisible() && m_pEditBox->IsFocused())
    m_pInputHandler->InsertNewLine();
}

void CTextMsgItemEditUI::ShowErrorRow(bool show) {
  if (m_pErrorRow) m_pErrorRow->SetVisible(show);
  if (m_pOwner) m_pOwner->UpdateLayout();
}

bool CTextMsgItemEditUI::IsErrorRowShown() const { return m_pErrorRow && m_pErrorRow->IsVisible(); }

// The enabled state of the save button doubles as the mark of a running save, which OnSaveClicked
// reads. Whoever ends a save without closing the editor has to enable the buttons again, or no
// further save can start.
void CTextMsgItemEditUI::SetButtonsState(bool enabled, UINT textId) {
  if (m_pSaveButton) {
    m_pSaveButton->SetEnabled(enabled);
    m_pSaveButton->SetText(module_res::Text(textId));
  }
  if (m_pCancelButton) m_pCancelButton->SetEnabled(enabled);
  if (m_pEmojiButton) m_pEmojiButton->SetEnabled(enabled);
}

bool CTextMsgItemEditUI::AreButtonsEnabled() const {
  return m_pSaveButton && m_pSaveButton->IsEnabled();
}

// ---- saving ----

void CTextMsgItemEditUI::CollectEditContent(Vrel::CStringW& text,
                                            std::vector<MessageSpanInfo>& spans,
                                            std::vector<MentionRangeInfo>& mentions) {
  // Fills the mentions even when the box turns out to be empty; `text` and `spans` then stay as
  // the caller passed them.
  if (!m_pInputHandler || !m_pEditBox) return;
  m_pInputHandler->GetMentions(mentions);
  const Vrel::CStringW raw(m_pEditBox->GetText().GetData());
  if (raw.IsEmpty()) return;
  // An embedded object takes one unit of the raw text. The loop below copies the text between
  // objects and puts each emoji's text form in place of that unit.
  const std::vector<EditObject> objects = EditObjects(m_pEditBox);
  if (objects.empty()) {
    text = raw;
    return;
  }
  CEmojiHelper* emoji = EditEmojiHelper();
  Vrel::CStringW built;
  std::vector<UINT> builtin;
  int start = 0;
  for (const EditObject& object : objects) {
    const int cp = static_cast<int>(object.cp);
    if (cp < start || cp > raw.GetLength()) continue;
    built += raw.Mid(start, cp - start);
    // Moves past the object before its record is looked up, so an object the handler does not know
    // drops out of the text. With "ab", an object at 2 and "cd", "ab" is copied and start becomes
    // 3. An emoji text of ":)" then takes 2 to 4, and the result is "ab:)cd".
    start = cp + 1;
    EmojiObjectRecord record;
    if (!m_pInputHandler->GetEmojiObject(object.user, record)) continue;
    if (record.type == kEditEmojiBuiltin && emoji) {
      Vrel::CStringW emojiText;
      if (!emoji->GetBuiltinEmojiText(static_cast<int>(record.value), emojiText)) continue;
      // The range counts in the built text, not in the edit box. It is stored in the handler's
      // record because CollectEmojiObjects below is given only the object ids to make the spans
      // from.
      record.start = built.GetLength();
      built += emojiText;
      record.end = built.GetLength();
      m_pInputHandler->UpdateEmojiObject(record);
      builtin.push_back(record.objectId);
    } else if (record.type == kEditEmojiCatalogue && record.value) {
      // A catalogue emoji goes out as its text alone; its id is not added to the list from which
      // the spans are collected.
      built += reinterpret_cast<IEmojiItem*>(record.value)->GetText();
    }
  }
  if (start < raw.GetLength()) built += raw.Mid(start);
  text = built;
  m_inputBox.CollectEmojiObjects(builtin, spans, text);
}

// Checks the text before it is sent. Code 0 saves at once, code 1 is recorded and then saved, and
// any other code opens a dialog, so that nothing is sent from here until the answer comes back.
void CTextMsgItemEditUI::OnSaveClicked() {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !m_pOwner) return;
  // A click that was posted while the buttons were disabled finds a save already running.
  if (m_pSaveButton && !m_pSaveButton->IsEnabled()) return;
  Vrel::CStringW text;
  std::vector<MessageSpanInfo> spans;
  std::vector<MentionRangeInfo> mentions;
  // Collected for the check only; SaveEdit collects again, so what it sends is the content of the
  // box at that moment.
  CollectEditContent(text, spans, mentions);
  tagMsgCheckInfo details;
  const int code = service->CheckMessageContent(text, details);
  if (code == 0) {
    CommitSave();
    return;
  }
  // Comes before both ways on, because the dialog is opened with m_contentCheckId and
  // SendEditRequest later settles the check under the same id.
  service->RecordContentCheck(m_contentCheckId, m_pOwner->GetSessionId().GetString(),
                              m_pOwner->GetSecondaryMessageId().GetString(), details);
  if (code == 1) {
    CommitSave();
    return;
  }
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowContentCheckDialog(GetMainFrameHwnd(), code, m_contentCheckId,
                                      details.detail.secondText, kEditContentCheckOrigin);
}

void CTextMsgItemEditUI::CommitSave() {
  // The buttons are disabled only once the session has taken the request. After a refusal, an
  // empty text or the question about a large group they stay usable, so the user can try again.
  if (SaveEdit(true)) SetButtonsState(false, chat_res::kStringEditSaving);
}

int CTextMsgItemEditUI::SaveEdit(bool checkMentionAll) {
  if (!m_pOwner) return 0;
  Vrel::CStringW text;
  std::vector<MessageSpanInfo> spans;
  std::vector<MentionRangeInfo> mentions;
  CollectEditContent(text, spans, mentions);
  // The trimmed copy serves only to test for a blank message; the text is sent with its outer
  // blanks. A blank one returns 0 without a request and without the error row.
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return 0;
  // From here on the mentions are meant to count in the built text, where an emoji can be longer
  // than its one place in the box. FilterMentions and the style masks work with these shifted
  // positions, so the shift comes first.
  ShiftRangesForEmoji(spans, mentions, text, 1);
  if (m_pInputHandler) m_pInputHandler->FilterMentions(text, mentions);
  const FontStyleMaskMap masks = CollectStyleMasks(text, spans, mentions);
  // A soft line break is a vertical tab in the rich edit. One unit replaces one unit, so the
  // ranges worked out above still fit.
  text.Replace(u"\v", u"\r");
  return SendEditRequest(text, spans, mentions, masks, checkMentionAll);
}

FontStyleMaskMap CTextMsgItemEditUI::CollectStyleMasks(
    const Vrel::CStringW& text, const std::vector<MessageSpanInfo>& spans,
    const std::vector<MentionRangeInfo>& mentions) {
  FontStyleMaskMap masks;
  if (!m_pInputHandler) return masks;
  FontStyleRangeMap styles;
  m_pInputHandler->GetStyleRanges(styles);
  ClampFontStyleRanges(text, styles);
  // The styles come from the edit box and are moved to message positions first, because the
  // mentions cut out of them next have already been shifted by SaveEdit. The masks are built last,
  // from the final ranges.
  ShiftStyleRangesForEmoji(spans, styles, text, 1);
  ExcludeRangesFromStyleMap(styles, mentions);
  BuildFontStyleRanges(styles, masks, 1);
  return masks;
}

int CTextMsgItemEditUI::SendEditRequest(const Vrel::CStringW& text,
                                        const std::vector<MessageSpanInfo>& spans,
                                        const std::vector<MentionRangeInfo>& mentions,
                                        const FontStyleMaskMap& masks, bool checkMentionAll) {
  if (!m_pOwner) return 0;
  int result = 0;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW sessionId = m_pOwner->GetSessionId();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(sessionId.GetString()) : nullptr;
  CChatSessionService* service = GetChatSessionService();
  if (session && service) {
    ns_kavo_messager::EditMessageRequest request;
    const int restriction = m_pOwner->GetRestrictionCode();
    service->BuildEditMessageRequest(request, sessionId.GetString(),
                                     m_pOwner->GetSecondaryMessageId().GetString(), text,
                                     &restriction, ToMentionItems(mentions), masks, spans);
    // Leaves before anything is sent and without the error row, since asking is not a failure.
    // m_contentCheckId is kept, so a later call with `checkMentionAll` false can still settle it.
    if (checkMentionAll && CheckMentionAllInLargeGroup(mentions)) return 0;
    for (MentionItem& mention : request.mentions) {
      // Only the first mention of everybody gets the suffix. An id that already carries it no
      // longer equals the session id, so it is not added twice.
      if (mention.type == kEditMentionOfAll && sessionId.CompareNoCase(mention.jid.c_str()) == 0) {
        mention.jid += kEditAtAllSuffix.Str();
        break;
      }
    }
    result = session->EditMessage(request) ? 1 : 0;
    if (result && !m_contentCheckId.IsEmpty())
      service->SubmitPendingRequest(m_contentCheckId,
                                    m_pOwner->GetSecondaryMessageId().GetString());
    // The pending check is dropped whether or not the session took the edit, but after
    // SubmitPendingRequest, which still needs it. A new save attempt goes through the content
    // check again.
    if (!m_contentCheckId.IsEmpty()) {
      service->RemovePendingRequest(m_contentCheckId);
      m_contentCheckId.Empty();
    }
  }
  ShowErrorRow(result == 0);
  return result;
}

// Returns true when the save has to wait for the user's answer. A group of 999 passes and one of
// 1000 asks. Without a messenger, a group or a data manager there is no question and the save goes
// on.
bool CTextMsgItemEditUI::CheckMentionAllInLargeGroup(
    const std::vector<MentionRangeInfo>& mentions) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  int members = 0;
  for (const MentionRangeInfo& mention : mentions) {
    if (mention.kind != kEditMentionOfAll) continue;
    ns_kavo_messager::IMessengerGroup* group =
        messenger->GetGroupById(OwnerSessionId().GetString());
    if (group && group->GetMemberCount() >= kEditLargeGroupMembers) {
      members = group->GetMemberCount();
      break;
    }
  }
  if (members == 0) return false;
  CChatDataManager* data = GetChatDataManager();
  if (!data) return false;
  // Notes which message is waiting, because the confirmation itself is given only the member
  // count.
  if (m_pOwner) data->SetPendingMentionAll(m_pOwner->GetSessionId(), m_pOwner->GetMessageId());
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowMentionAllConfirm(members);
  return true;
}

// ---- events ----

bool CTextMsgItemEditUI::OnEditNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Returning true throughout lets the other delegates on the same event run as well; a false
  // would end the chain.
  if (!msg || msg->pSender != m_pEditBox) return true;
  if (msg->sType == DUI_MSGTYPE_TEXTCHANGED) {
    AdjustInputHeight();
  } else if (msg->sType == DUI_MSGTYPE_RETURN) {
    // Posted: the save runs once the key's handling is over, and not at all when the editor
    // is gone by then.
    if (m_pManager && m_pSaveButton)
      m_pManager->SendNotify(m_pSaveButton, DUI_MSGTYPE_CLICK, 0, 0, true);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    UpdateFocusLook();
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    // A wParam of 1 leaves the frame as it is, so the box keeps its focused look for that kind of
    // focus loss.
    if (msg->wParam != 1) UpdateFocusLook();
  }
  return true;
}

bool CTextMsgItemEditUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK) return true;
  if (msg->pSender == m_pCancelButton) {
    // Ending the edit destroys the editor: nothing of it is touched after this.
    if (m_pOwner) m_pOwner->EndEdit();
    return true;
  }
  if (msg->pSender == m_pSaveButton) OnSaveClicked();
  return true;
}

bool CTextMsgItemEditUI::OnEditSizeEvent(void*) {
  AdjustInputHeight();
  return true;
}

bool CTextMsgItemEditUI::OnInputAreaSizeEvent(void*) {
  AdjustInputHeight();
  // AdjustInputHeight asks for a layout only when the box's height changes, but the area can
  // change size without that, so the owner is laid out here in any case.
  if (m_pOwner) m_pOwner->UpdateLayout();
  return true;
}
