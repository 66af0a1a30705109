/*
 * Builds a chat row that shows an app's template card and keeps its size in step with its content.
 * UpdateCard stores the message and session ids, and the builders use them to fetch the card from
 * the template manager: BuildHeader fills two rich edits, BuildBody turns the elements into
 * CAppTemplateSubBody sections. Header images may arrive later through a download callback, which
 * finds their places by address. Size events and the sections' own notices lead to the Fit methods
 * and a relayout. Result events, focus, copy and text queries walk the sections present at that
 * moment.
 */
#include "chat/items/AppTemplateMsgItemUI.h"

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/cards/AppTemplateContentItem.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateMsgParser.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/items/cards/SharedLinkMenu.h"
#include "chat/items/richtext/RichText.h"
#include "chat/services/ChatFileTransferManager.h"
#include "controls/ControlBinding.h"
#include "host/IMessageTemplate.h"
#include "host/IMessageTemplateAttachments.h"
#include "host/IMessageTemplateBase.h"
#include "host/IMessageTemplateActions.h"
#include "host/IMessageTemplateBody.h"
#include "host/IMessageTemplateFields.h"
#include "host/IMessageTemplateHead.h"
#include "host/IMessageTemplateMessage.h"
#include "host/IMessageTemplateMgr.h"
#include "host/IMessageTemplateSelect.h"
#include "host/IMessageTemplateSideBar.h"
#include "host/IMessageTemplateStyle.h"
#include "host/IMessageTemplateSubBody.h"
#include "host/IMessageTemplateSubHead.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/Clipboard.h"
#include "skarn/VerticalSideBarUI.h"

namespace {

constexpr DWORD kLinkNotificationMask = 0x4000000;  // ENM_LINK
constexpr const WCHAR* kHeaderColor = u"#232333";
constexpr const WCHAR* kSubHeaderColor = u"#6C6C7F";
constexpr const WCHAR* kUnreadHeaderText = u"Empty content!";
constexpr int kSectionsPadding = 4;

// Null when the chat manager or its transfer manager is not there; callers then do without
// downloads.
CDownloadFileByUrlMgr* UrlDownloader() {
  CChatUIManager* chat = GetChatUIManager();
  CChatFileTransferManager* transfers = chat ? chat->GetFileTransferManager() : nullptr;
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}

std::u16string ToStd(const Vrel::CStringW& text) { return std::u16string(text.GetString()); }
Vrel::CStringW FromStd(const std::u16string& text) { return Vrel::CStringW(text.c_str()); }

// Depends on the order of the enum: the values from Message to Actions count as elements that may
// stand directly in a body. BuildBody uses this to tell them from sections, so a new element type
// has to fall inside the range.
bool IsElementType(int type) {
  return type >= ns_kavo_messager::TemplateElement_Message &&
         type <= ns_kavo_messager::TemplateElement_Actions;
}

}  // namespace

CAppTemplateMsgItemUI::CAppTemplateMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback),
      m_pCardManager(pManager),
      m_pCardCallback(callback),
      m_pParser(std::make_unique<CAppTemplateMsgParser>()) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* body = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCard), u"xml",
                                            &builderCallback, pManager);
  if (body) SetBodyControl(body);
}

CAppTemplateMsgItemUI::~CAppTemplateMsgItemUI() {
  // A download that ends after the card is gone must not reach it.
  if (CDownloadFileByUrlMgr* downloads = UrlDownloader()) {
    // RemoveCallback gets the same function and context that LoadHeaderImages registered, with the
    // id of the request.
    for (const Vrel::CStringW& requestId : m_pendingDownloads)
      downloads->RemoveCallback(requestId, &CAppTemplateMsgItemUI::OnInlineImageDownloaded, this);
  }
  m_pendingDownloads.clear();
  if (m_pFilterManager) m_pFilterManager->RemoveMessageFilter(this);
  m_pFilterManager = nullptr;
  ReleaseSharedLinkMenu(m_menuHolder);
}

void CAppTemplateMsgItemUI::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                       bool init) {
  CMessageItemWithHeaderAndAvatar::SetManager(manager, parent, init);
  // The row is a filter of one manager at a time. The early return keeps a repeated call from
  // adding it twice, and a null manager just takes it out of the old one.
  if (m_pFilterManager == manager) return;
  if (m_pFilterManager) m_pFilterManager->RemoveMessageFilter(this);
  m_pFilterManager = manager;
  if (m_pFilterManager) m_pFilterManager->AddMessageFilter(this);
}

void CAppTemplateMsgItemUI::DoInit() {
  // Read before the base call, which may change the answer.
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first || m_cardInitialised) return;
  BindControls();
  if (m_pManager) AcquireSharedLinkMenu(m_menuHolder, m_pManager->GetPaintWindow());
  m_cardInitialised = 1;
}

// Once only: the card may be built before the list shows (and initialises) the row.
void CAppTemplateMsgItemUI::BindControls() {
  // DoInit and UpdateCard both come here, in either order; the first call binds and later ones
  // return.
  if (m_controlsBound) return;
  m_controlsBound = true;
  // The card stands in for the row's one line.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  m_pTemplateMessageBody = FindNamedControl<DuiLib::CContainerUI>(this, u"template_message_body");
  if (m_pTemplateMessageBody)
    m_pTemplateMessageBody->OnSize +=
        DuiLib::MakeDelegate(this, &CAppTemplateMsgItemUI::OnBodySize);
  m_pEditHeader = FindNamedControl<CMarkdownUIRichEdit>(this, u"edit_template_message_header");
  m_pEditSubHeader =
      FindNamedControl<CMarkdownUIRichEdit>(this, u"edit_template_message_sub_header");
  for (CMarkdownUIRichEdit* edit : {m_pEditHeader, m_pEditSubHeader}) {
    if (!edit) continue;
    // Bits are added to the mask already set, so the edit keeps the notifications it had.
    edit->SetEventMask(edit->GetEventMask() | kLinkNotificationMask);
    edit->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateMsgItemUI::OnHeaderNotify);
  }
  m_pContainerBody = FindNamedControl<DuiLib::CContainerUI>(this, u"container_body");
  m_pBodySideBar = FindNamedControl<Skarn::CVerticalSideBarUI>(this, u"body_side_bar");
  m_pContainerSubBodies = FindNamedControl<DuiLib::CContainerUI>(this, u"container_sub_bodies");
  if (m_pContainerSubBodies)
    m_pContainerSubBodies->OnSize += DuiLib::MakeDelegate(this, &CAppTemplateMsgItemUI::OnBodySize);
}

// The text is only tested for being empty; the content itself comes from the template manager. The
// ids have to be stored before the builders run, as those look the card up by them. Sections from
// an earlier call are not removed here: BuildBody appends, and ClearCard is what empties the
// container.
bool CAppTemplateMsgItemUI::UpdateCard(const Vrel::CStringW& messageId,
                                       const Vrel::CStringW& text) {
  if (messageId.IsEmpty() || text.IsEmpty()) return false;
  BindControls();
  m_cardMessageId = messageId;
  m_cardSessionId = GetSessionId();
  BuildHeader();
  BuildBody();
  RelayoutItem();
  return true;
}

void CAppTemplateMsgItemUI::ClearCard() {
  for (CMarkdownUIRichEdit* edit : {m_pEditHeader, m_pEditSubHeader})
    if (edit) edit->SetText(u"");
  if (m_pContainerSubBodies) m_pContainerSubBodies->RemoveAll();
}

// Fills one header line and answers whether it is shown; a line with nothing to say is hidden.
// There are three sources: the fallback text of an unsupported line, styled segments, or plain
// text with one style for the whole line. The head and the sub head both use it, so what differs
// between them comes in as parameters. The fallback path leaves text, rich, plain and images
// untouched.
template <class Line>
bool CAppTemplateMsgItemUI::BuildLine(Line* line, CMarkdownUIRichEdit* edit,
                                      const WCHAR* defaultColor, Vrel::CStringW& text, int& rich,
                                      Vrel::CStringW& plain, std::vector<RichTextSegment>& images) {
  if (!line->IsSupported()) {
    std::u16string fallback;
    line->GetFallbackText(fallback);
    if (fallback.empty()) {
      edit->SetVisible(false);
      return false;
    }
    edit->SetText(fallback.c_str());
    richtext::ApplyTextStyle(edit, TemplateTextStyle{});
    richtext::DetectUrls(edit, m_pParser.get());
    richtext::DetectPhoneNumbers(edit);
    edit->SetVisible(true);
    return true;
  }
  // The placeholder is shown when GetText reports success but writes nothing; a failure or an
  // empty text hides the line instead.
  std::u16string read = kUnreadHeaderText;
  if (!line->GetText(read) || read.empty()) {
    edit->SetVisible(false);
    return false;
  }
  text = FromStd(read);
  std::vector<ns_kavo_messager::TemplateStyledSegment> pieces;
  if (line->GetStyledSegments(pieces)) {
    // A set rich tells the row's GetText to take the line from plain rather than from the edit.
    // The image records are dropped because InsertDownloadedImage walks them later, and positions
    // in earlier text would point to the wrong place.
    rich = 1;
    images.clear();
    richtext::AppendStyledSegments(edit, pieces, m_pParser.get(), images, plain);
    LoadHeaderImages(edit, images);
  } else {
    edit->SetText(text.GetString());
    TemplateTextStyle style;
    style.color = defaultColor;
    if (ns_kavo_messager::IMessageTemplateStyle* backend = line->GetStyle()) {
      std::u16string color;
      backend->GetColor(color);
      // An empty colour from the card keeps the caller's default.
      if (!color.empty()) style.color = FromStd(color);
      backend->GetBold(style.bold);
      backend->GetItalic(style.italic);
    }
    richtext::ApplyTextStyle(edit, style);
    richtext::DetectUrls(edit, m_pParser.get());
    richtext::DetectPhoneNumbers(edit);
  }
  edit->SetVisible(true);
  return true;
}

// The sub head hangs off the head, so a card without a head gets neither line. Early returns leave
// the edits as they were. A line gets the row's message filter as its sink just when BuildLine
// shows it.
void CAppTemplateMsgItemUI::BuildHeader() {
  ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr();
  if (!m_pEditHeader || !m_pEditSubHeader || !cards) return;
  ns_kavo_messager::IMessageTemplate* card =
      cards->GetTemplateMessage(m_cardSessionId.GetString(), m_cardMessageId.GetString());
  ns_kavo_messager::IMessageTemplateHead* head = card ? card->GetHead() : nullptr;
  if (!head) return;
  if (BuildLine(head, m_pEditHeader, kHeaderColor, m_headerText, m_richHeader, m_headerPlain,
                m_headerImages))
    m_pEditHeader->SetMessageSink(GetMessageFilter());
  ns_kavo_messager::IMessageTemplateSubHead* subHead = head->GetSubHead();
  if (!subHead) return;
  if (BuildLine(subHead, m_pEditSubHeader, kSubHeaderColor, m_subHeaderText, m_richSubHeader,
                m_subHeaderPlain, m_subHeaderImages))
    m_pEditSubHeader->SetMessageSink(GetMessageFilter());
}

// RequestDownload answers in one of two ways. A file name means the image is at hand and goes in
// now; otherwise a request id means the answer comes through OnInlineImageDownloaded, and the id
// is kept so that the destructor can withdraw the callback. With both empty the image is left out.
void CAppTemplateMsgItemUI::LoadHeaderImages(CMarkdownUIRichEdit* edit,
                                             const std::vector<RichTextSegment>& images) {
  CDownloadFileByUrlMgr* downloads = UrlDownloader();
  if (!edit || !downloads) return;
  for (const RichTextSegment& image : images) {
    Vrel::CStringW requestId;
    const Vrel::CStringW file = downloads->RequestDownload(
        Vrel::CStringW(image.link.GetData()), &CAppTemplateMsgItemUI::OnInlineImageDownloaded, this,
        requestId, 0, FALSE, Vrel::CStringW(), 0);
    if (!file.IsEmpty()) {
      richtext::InsertInlineImage(edit, image.start, image.end, false, file);
      RelayoutItem();
    } else if (!requestId.IsEmpty()) {
      m_pendingDownloads.insert(requestId);
    }
  }
}

// Static because the downloader takes a plain function: context is the card that registered it.
// Anything but result 0 with a file name ends here, and no picture is inserted.
void CAppTemplateMsgItemUI::OnInlineImageDownloaded(void* context, const WCHAR* file,
                                                    const UrlDownloadProgress& result,
                                                    const WCHAR* url, const WCHAR* requestId) {
  auto* card = static_cast<CAppTemplateMsgItemUI*>(context);
  if (!card || result.result != 0 || !file || !*file) return;
  card->InsertDownloadedImage(file, url ? url : u"", requestId ? requestId : u"");
}

void CAppTemplateMsgItemUI::InsertDownloadedImage(const Vrel::CStringW& file,
                                                  const Vrel::CStringW& url,
                                                  const Vrel::CStringW& requestId) {
  m_pendingDownloads.erase(requestId);
  // Matching goes by address over both lines, not by request: if the header and the sub header use
  // the same picture, one finished download fills both places.
  const std::pair<CMarkdownUIRichEdit*, const std::vector<RichTextSegment>*> lines[] = {
      {m_pEditHeader, &m_headerImages}, {m_pEditSubHeader, &m_subHeaderImages}};
  for (const auto& [edit, images] : lines) {
    if (!edit) continue;
    for (const RichTextSegment& image : *images)
      if (url == image.link.GetData())
        richtext::InsertInlineImage(edit, image.start, image.end, false, file);
  }
  RelayoutItem();
}

// Chooses between two shapes of body. Elements found directly in it are put together in one
// section without a footer; otherwise each entry is taken as a section of its own. A missing or
// empty body hides the container.
void CAppTemplateMsgItemUI::BuildBody() {
  ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr();
  ns_kavo_messager::IMessageTemplate* card =
      cards ? cards->GetTemplateMessage(m_cardSessionId.GetString(), m_cardMessageId.GetString())
            : nullptr;
  if (!card) return;
  ns_kavo_messager::IMessageTemplateBody* body = card->GetBody();
  auto hideBody = [this] {
    if (m_pContainerBody) m_pContainerBody->SetVisible(false);
  };
  if (!body) return hideBody();
  if (ns_kavo_messager::IMessageTemplateSideBar* bar = card->GetSideBar()) {
    std::u16string color;
    bar->GetColor(color);
    m_sideBarColor = FromStd(color);
    m_sectionMode = bar->GetSectionMode();
  }
  std::vector<ns_kavo_messager::IMessageTemplateBase*> elements;
  if (!body->GetElements(elements) || elements.empty()) return hideBody();
  bool direct = false;
  // One direct element is enough to put the whole list into a single section.
  for (ns_kavo_messager::IMessageTemplateBase* element : elements)
    if (element && IsElementType(element->GetType())) direct = true;
  if (!direct) {
    // Has to be set before AddSections, because AddSection reads it for the padding: a lone
    // section gets 0 above and below, while three sections get 4 each.
    m_singleSection = elements.size() <= 1 ? 1 : 0;
    AddSections(elements, m_sectionMode);
  } else {
    // Direct elements have no sections to mark one by one, so mode 0 is forced, which shows the
    // one bar along the body and none on the section.
    m_sectionMode = 0;
    m_singleSection = 1;
    AddSection(elements, TemplateFooterInfo{}, TemplateSideBarInfo{0, m_sideBarColor},
               TemplateSectionState{});
  }
  if (m_pBodySideBar) {
    m_pBodySideBar->SetVisible(m_sectionMode == 0);
    if (m_sectionMode == 0)
      m_pBodySideBar->SetVerticalSideBarColor(richtext::ParseColorArgb(m_sideBarColor.GetString()));
  }
}

void CAppTemplateMsgItemUI::AddSections(
    const std::vector<ns_kavo_messager::IMessageTemplateBase*>& elements, int sectionMode) {
  for (ns_kavo_messager::IMessageTemplateBase* element : elements) {
    if (!element) continue;
    TemplateSectionState state;
    // An unsupported section still goes through AddSection, which shows the fallback text in place
    // of its children.
    if (!element->IsSupported()) {
      std::u16string fallback;
      element->GetFallbackText(fallback);
      state = {0, FromStd(fallback)};
    }
    auto* section = dynamic_cast<ns_kavo_messager::IMessageTemplateSubBody*>(element);
    if (!section) continue;
    std::vector<ns_kavo_messager::IMessageTemplateBase*> children;
    section->GetElements(children);
    TemplateFooterInfo footer;
    std::u16string text;
    section->GetFooterIconUrl(text);
    footer.iconUrl = FromStd(text);
    section->GetFooterText(text);
    footer.text = FromStd(text);
    section->GetFooterTime(footer.time);
    footer.section = section;
    // Any one of icon, text or time makes a footer; a time of 0 or less counts as none.
    footer.hasFooter = !footer.iconUrl.IsEmpty() || !footer.text.IsEmpty() || footer.time > 0;
    footer.supported = section->IsFooterSupported();
    section->GetFooterFallbackText(text);
    footer.fallbackText = FromStd(text);
    TemplateSideBarInfo sideBar{sectionMode, m_sideBarColor};
    // Starts as the card's colour, so a section that writes none of its own keeps it.
    std::u16string color = ToStd(m_sideBarColor);
    section->GetSideBarColor(color);
    sideBar.color = FromStd(color);
    AddSection(children, footer, sideBar, state);
  }
}

void CAppTemplateMsgItemUI::AddSection(
    const std::vector<ns_kavo_messager::IMessageTemplateBase*>& elements,
    const TemplateFooterInfo& footer, const TemplateSideBarInfo& sideBar,
    const TemplateSectionState& state) {
  if (elements.empty() || !m_pContainerSubBodies) return;
  auto* section = new CAppTemplateSubBody(m_pCardManager, m_pCardCallback);
  // Once added, the section belongs to the container; after a refusal it is still ours to delete.
  if (!m_pContainerSubBodies->Add(section)) {
    delete section;
    return;
  }
  // Set before the elements are added, so that whatever they build can already reach the card and
  // its ids.
  section->m_strSessionId = m_cardSessionId;
  section->m_strMessageId = m_cardMessageId;
  section->m_pCard = this;
  section->SetInset(RECT{0, 0, 0, 0});
  const int pad = m_singleSection ? 0 : kSectionsPadding;
  section->SetPadding(RECT{0, pad, 0, pad});
  if (!state.supported) {
    section->AddTextElement(state.fallbackText, 1);
  } else {
    for (ns_kavo_messager::IMessageTemplateBase* element : elements) AddElement(section, element);
    if (!footer.supported) section->AddTextElement(footer.fallbackText, 2);
    else section->AddFooter(footer);
  }
  if (sideBar.show) {
    section->SetSideBarColor(richtext::ParseColorArgb(sideBar.color.GetString()));
    section->ShowSideBar(true);
  } else {
    section->ShowSideBar(false);
  }
  section->UpdateContentsInset();
}

// Sends one element to the section method for its type; an unsupported one becomes its fallback
// text, and a type without a case adds nothing.
void CAppTemplateMsgItemUI::AddElement(CAppTemplateSubBody* section,
                                       ns_kavo_messager::IMessageTemplateBase* element) {
  if (!element) return;
  if (!element->IsSupported()) {
    std::u16string fallback;
    element->GetFallbackText(fallback);
    section->AddTextElement(FromStd(fallback), 1);
    return;
  }
  switch (element->GetType()) {
    case ns_kavo_messager::TemplateElement_Attachments:
      // A run of attachments stands under one header that counts it.
      if (auto* attachment =
              dynamic_cast<ns_kavo_messager::IMessageTemplateAttachments*>(element)) {
        // The order matters: the header has to stand before the first attachment of a run, and the
        // count is updated after the new one is in. Three attachments in a row give one header
        // whose count is updated three times.
        if (section->NeedsAttachmentGroupHeader()) section->AddAttachmentGroupHeader();
        section->AddAttachmentElement(attachment);
        section->UpdateAttachmentGroupCount();
      }
      break;
    case ns_kavo_messager::TemplateElement_Message:
      section->AddMessageElement(dynamic_cast<ns_kavo_messager::IMessageTemplateMessage*>(element));
      break;
    case ns_kavo_messager::TemplateElement_Fields:
      section->AddFieldsElement(dynamic_cast<ns_kavo_messager::IMessageTemplateFields*>(element));
      break;
    case ns_kavo_messager::TemplateElement_Actions:
      section->AddActionsElement(dynamic_cast<ns_kavo_messager::IMessageTemplateActions*>(element));
      break;
    case ns_kavo_messager::TemplateElement_Select:
      section->AddSelectElement(dynamic_cast<ns_kavo_messager::IMessageTemplateSelect*>(element));
      break;
    default: break;
  }
}

// Read from the container on every call, so no stored list of pointers can go stale when sections
// are added or removed. Controls of another type are skipped.
std::vector<CAppTemplateSubBody*> CAppTemplateMsgItemUI::Sections() const {
  std::vector<CAppTemplateSubBody*> sections;
  if (!m_pContainerSubBodies) return sections;
  for (int i = 0; i < m_pContainerSubBodies->GetCount(); ++i)
    if (auto* section = dynamic_cast<CAppTemplateSubBody*>(m_pContainerSubBodies->GetItemAt(i)))
      sections.push_back(section);
  return sections;
}

// Width goes first: fitting the header texts to it can change their height, which the relayout
// then picks up. Returning true lets DuiLib's event source go on to further delegates.
bool CAppTemplateMsgItemUI::OnBodySize(void* /*param*/) {
  FitHeaderWidth();
  FitBodyHeight();
  RelayoutItem();
  return true;
}

void CAppTemplateMsgItemUI::OnSectionHeightChanged() {
  // The sections' container keeps its size while a section grows inside it, so no size event
  // tells the card: the section does.
  FitBodyHeight();
  RelayoutItem();
}

void CAppTemplateMsgItemUI::FitHeaderWidth() {
  if (!m_pTemplateMessageBody) return;
  const RECT rc = m_pTemplateMessageBody->GetPos();
  const RECT inset = ToPixel(m_pTemplateMessageBody->GetInset());
  // The edits get the body's width less its insets, all in pixels: 400 wide with 12 on each side
  // leaves 376.
  const int width = (rc.right - rc.left) - inset.left - inset.right;
  for (CMarkdownUIRichEdit* edit : {m_pEditHeader, m_pEditSubHeader})
    if (edit && edit->IsVisible()) richtext::FitRichEditToText(edit, width);
}

void CAppTemplateMsgItemUI::FitBodyHeight() {
  if (!m_pContainerBody) return;
  int height = 0;
  for (CAppTemplateSubBody* section : Sections()) {
    // Padding is converted to pixels so that it adds up with the heights. Two sections of 100 with
    // 4 above and below give 216 at normal scale.
    const RECT pad = ToPixel(section->GetPadding());
    height += section->GetFixedHeight(true) + pad.top + pad.bottom;
  }
  // This runs inside size events, so an equal height is left alone; setting it regardless could
  // start another layout pass each time.
  if (m_pContainerBody->GetFixedHeight(true) != height)
    m_pContainerBody->SetFixedHeight(height, true);
}

// Reports a height only; the width stays 0. Hidden parts add nothing, padding included. Insets of
// 8 and 8, a header of 20 without padding and a body of 216 give 252.
void CAppTemplateMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pTemplateMessageBody) return;
  const RECT inset = ToPixel(m_pTemplateMessageBody->GetInset());
  int height = inset.top + inset.bottom;
  for (CMarkdownUIRichEdit* edit : {m_pEditHeader, m_pEditSubHeader}) {
    if (!edit || !edit->IsVisible()) continue;
    const RECT pad = ToPixel(edit->GetPadding());
    height += edit->GetFixedHeight(true) + pad.top + pad.bottom;
  }
  if (m_pContainerBody && m_pContainerBody->IsVisible()) {
    const RECT pad = ToPixel(m_pContainerBody->GetPadding());
    height += m_pContainerBody->GetFixedHeight(true) + pad.top + pad.bottom;
  }
  size = {0, height};
}

bool CAppTemplateMsgItemUI::IsFocusInside() const {
  for (CAppTemplateSubBody* section : Sections())
    if (section->HasFocus()) return true;
  return false;
}

// The sections are asked in turn and the first one that holds the element takes the result; an id
// that no section knows is ignored.
void CAppTemplateMsgItemUI::OnDropdownEvent(const Vrel::CStringW& elementId,
                                            const Vrel::CStringW& requestId,
                                            const std::vector<AppTemplateSelectOption>& options,
                                            bool success) {
  for (CAppTemplateSubBody* section : Sections()) {
    if (CAppTemplateDropdownItem* item = section->FindDropdownItem(elementId)) {
      item->OnSelectResult(requestId, options, success);
      return;
    }
  }
}

// Works like OnDropdownEvent, but an item has to match both the element id and the field key.
void CAppTemplateMsgItemUI::OnContentEditEvent(const Vrel::CStringW& elementId,
                                               const Vrel::CStringW& fieldKey, INT_PTR /*unused*/,
                                               const Vrel::CStringW& text, bool success) {
  for (CAppTemplateSubBody* section : Sections()) {
    if (CAppTemplateContentItem* item = section->FindContentItem(elementId, fieldKey)) {
      item->UpdateValue(text, success);
      return;
    }
  }
}

// ---- the row's answers to its list ----

DuiLib::CDuiString CAppTemplateMsgItemUI::GetText() const {
  m_accText.Empty();
  auto visible = [](const DuiLib::CControlUI* control) { return control && control->IsVisible(); };
  if (visible(m_pLbSendername)) {
    m_accText += m_pLbSendername->GetText().GetData();
    m_accText += u" ";
  }
  if (visible(m_pIconApp)) {
    m_accText += module_res::Text(chat_res::kStringAppIconAccName);
    m_accText += u" ";
  }
  if (visible(m_pLbAppVisibility)) {
    m_accText += module_res::Text(chat_res::kStringAppVisibility);
    m_accText += u" ";
  }
  if (visible(m_pLbMsgtime)) {
    m_accText += m_pLbMsgtime->GetText().GetData();
    m_accText += u"\r\n";
  }
  const struct {
    const CMarkdownUIRichEdit* edit;
    int rich;
    const Vrel::CStringW* plain;
  } lines[] = {{m_pEditHeader, m_richHeader, &m_headerPlain},
               {m_pEditSubHeader, m_richSubHeader, &m_subHeaderPlain}};
  for (const auto& line : lines) {
    if (!visible(line.edit)) continue;
    // A rich line uses the plain text gathered by BuildLine, because its edit can also hold
    // inserted images.
    m_accText += line.rich ? *line.plain : Vrel::CStringW(line.edit->GetText().GetData());
    m_accText += u"\r\n";
  }
  for (CAppTemplateSubBody* section : Sections()) m_accText += section->GetAccessibleText();
  return DuiLib::CDuiString(m_accText.GetString());
}

void CAppTemplateMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(enabled);
  for (CAppTemplateSubBody* section : Sections()) section->SetKeyboardNavigable(enabled);
}

void CAppTemplateMsgItemUI::ShowContextMenu(int source) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink || !sink->ResetContextMenu()) return;
  sink->ShowContextMenu(GetSessionId(), GetMessageId(), kItemAppCard, this, Vrel::CStringW(),
                        source, this, 0, POINT{-1, -1});
}

int CAppTemplateMsgItemUI::GetContextMenuItemCount(int source) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink) return 0;
  // Asks with the same ids, kind and source as ShowContextMenu, so keep the two calls alike if the
  // count is to fit the menu. Without a sink the answer is 0.
  return sink->CountContextMenuItems(GetSessionId(), GetMessageId(), kItemAppCard, this,
                                     Vrel::CStringW(), source);
}

void CAppTemplateMsgItemUI::DoEvent(DuiLib::TEventUI& event) {
  CMessageItemWithHeaderAndAvatar::DoEvent(event);
}

bool CAppTemplateMsgItemUI::DoNotAutoDestroyMe() {
  // An open drop list would outlive the select it belongs to.
  for (CAppTemplateSubBody* section : Sections()) section->CloseDropLists();
  return false;
}

void CAppTemplateMsgItemUI::HoverItem(bool hovered) {
  // The sink hears of changes only, so repeated calls with the same value do not show the options
  // again. The new state is stored before the base call, so a nested call with that value counts
  // as no change.
  const bool changed = hovered != m_hoverShown;
  m_hoverShown = hovered;
  CMessageItemWithHeaderAndAvatar::HoverItem(hovered);
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!changed || !sink) return;
  if (hovered) sink->ShowHoverOptions(this);
  else sink->HideHoverOptions(this);
}

// Joins the visible header lines and the sections, with an empty line before each section. Header
// A, sub header B and sections x and y give A, B, an empty line, x, an empty line, y and a closing
// line break. Unlike GetText, it reads the edits themselves even for rich lines.
Vrel::CStringW CAppTemplateMsgItemUI::GetCardCopyText() const {
  Vrel::CStringW text;
  if (m_pEditHeader && m_pEditHeader->IsVisible()) text = m_pEditHeader->GetText().GetData();
  if (m_pEditSubHeader && m_pEditSubHeader->IsVisible()) {
    if (!text.IsEmpty()) text += u"\r\n";
    text += m_pEditSubHeader->GetText().GetData();
  }
  if (!m_pContainerSubBodies) return text;
  if (!text.IsEmpty()) text += u"\r\n";
  for (CAppTemplateSubBody* section : Sections()) {
    if (!text.IsEmpty()) text += u"\r\n";
    text += section->GetCopyText();
    if (!text.IsEmpty()) text += u"\r\n";
  }
  return text;
}

void CAppTemplateMsgItemUI::CopyCardText() {
  // The clipboard call needs a window, so a row without a manager copies nothing.
  HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!window) return;
  Skarn::StringToClipboard(GetCardCopyText().GetString(), window);
}
