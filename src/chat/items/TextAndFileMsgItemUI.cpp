#include "chat/items/TextAndFileMsgItemUI.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/MsgContainerElementBase.h"
#include "chat/messages/AddAttachmentHandler.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/VerticalLayoutUI.h"

namespace {

// Style kinds of the record's style ranges: a file inside the text, and the pictures.
constexpr int64_t kTextAndFileFileKind = 0x2000000;
constexpr int64_t kTextAndFilePictureKinds[] = {0x100000, 0x800000, 0x1000000, 0x20800000,
                                                0x20100000};
// The attachments stand under the row's one line.
constexpr int kTextAndFileLineHeight = 24;

bool IsTextAndFilePictureKind(int64_t kind) {
  return std::find(std::begin(kTextAndFilePictureKinds), std::end(kTextAndFilePictureKinds),
                   kind) != std::end(kTextAndFilePictureKinds);
}

// The fixed height a container needs for its children: the tallest of a row of pictures, the
// sum of a column of files.
int TextAndFileContentHeight(DuiLib::CContainerUI* container, bool stacked) {
  int height = 0;
  for (int i = 0; container && i < container->GetCount(); ++i) {
    DuiLib::CControlUI* child = container->GetItemAt(i);
    const int childHeight = child ? child->GetFixedHeight() : 0;
    height = stacked ? height + childHeight : std::max(height, childHeight);
  }
  return height;
}

}  // namespace

CTextAndFileMsgItemUI::CTextAndFileMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             ISessionEditInputHandler::CopyPasteDelegate* copyPaste)
    : CTextMsgItemUI(pManager, callback, copyPaste) {}

CTextAndFileMsgItemUI::~CTextAndFileMsgItemUI() = default;

void CTextAndFileMsgItemUI::DoInit() {
  CTextMsgItemUI::DoInit();
  if (m_pAttachments) return;
  auto* area = new DuiLib::CVerticalLayoutUI;
  area->SetName(u"win_attachments");
  auto* images = new DuiLib::CHorizontalLayoutUI;
  images->SetName(u"attachment_images");
  auto* files = new DuiLib::CVerticalLayoutUI;
  files->SetName(u"attachment_files");
  area->Add(images);
  area->Add(files);
  // Under the bubble, in its column: beside the avatar, not across it.
  DuiLib::CContainerUI* column = GetTextContainer();
  if (!column) area->SetPadding({0, kTextAndFileLineHeight, 0, 0});
  if (!(column ? column->Add(area) : Add(area))) {
    delete area;
    return;
  }
  m_pAttachmentArea = area;
  m_pImages = images;
  m_pFiles = files;
  m_pAttachments = std::make_unique<CAddAttachmentHandler>(m_pPaintManager, m_pBuilderCallback,
                                                           static_cast<IAddAttachmentSink*>(this));
  PassIdsToAttachments();
  ApplyAttachments();
  FitBody();
}

void CTextAndFileMsgItemUI::SetMessageRecord(const ChatMessageInfo& record) {
  CTextMsgItemUI::SetMessageRecord(record);
  PassIdsToAttachments();
  ApplyAttachments();
  FitBody();
}

void CTextAndFileMsgItemUI::OnBodySet() { PassIdsToAttachments(); }

void CTextAndFileMsgItemUI::OnBodyDrawn() {
  // A drawing puts the body's own words in the edit.
  m_bodyIsSummary = false;
  FitBody();
}

void CTextAndFileMsgItemUI::FitBody() {
  CTextLinkUIRichEdit* edit = GetBodyEdit();
  if (!edit) return;
  const bool tiles = m_pAttachmentArea && m_pAttachmentArea->IsVisible();
  if (m_bodyIsSummary && tiles) {
    edit->SetText(u"");
    m_bodyIsSummary = false;
  }
  Vrel::CStringW shown(edit->GetText().GetData());
  bool words = !shown.Trim().IsEmpty();
  // Attachments sent without words show no empty bubble above them; while no tile can show
  // them, the bubble names them instead of standing empty.
  if (!words && !tiles) {
    const Vrel::CStringW summary = GetLineSummary();
    if (!summary.IsEmpty()) {
      edit->SetText(summary.GetString());
      m_bodyIsSummary = true;
      words = true;
    }
  }
  edit->SetVisible(words);
  UpdateBodyLayout();
}

bool CTextAndFileMsgItemUI::IsPointInEditor(POINT) const { return false; }

IMessageContextMenuSink* CTextAndFileMsgItemUI::GetContextMenuSink() {
  return CMessageItemWithHeaderAndAvatar::GetContextMenuSink();
}

void CTextAndFileMsgItemUI::PassIdsToAttachments() {
  if (!m_pAttachments) return;
  const Vrel::CStringW sessionId = GetSessionId();
  m_pAttachments->SetSessionId(sessionId.IsEmpty() ? m_record.sessionId : sessionId);
  m_pAttachments->SetMessageId(m_record.messageId);
}

void CTextAndFileMsgItemUI::ApplyAttachments() {
  if (!m_pAttachments) return;
  AttachmentMap files;
  AttachmentMap images;
  for (const auto& [kind, items] : m_record.styleRanges) {
    AttachmentMap* target = kind == kTextAndFileFileKind     ? &files
                            : IsTextAndFilePictureKind(kind) ? &images
                                                             : nullptr;
    if (!target) continue;
    // Keyed by position in the text, so each attachment shows once, in the text's order.
    for (const MessageStyleItem& item : items)
      target->emplace(static_cast<int>(item.rangeStart), item);
  }
  m_pAttachments->SetAttachments(CMsgContainerElementBase::kKindImage, images, m_pImages, this);
  m_pAttachments->SetAttachments(CMsgContainerElementBase::kKindFile, files, m_pFiles, this);
  FitAttachmentsHeight();
}

void CTextAndFileMsgItemUI::FitAttachmentsHeight() {
  if (!m_pAttachmentArea) return;
  const int imagesHeight = TextAndFileContentHeight(m_pImages, false);
  const int filesHeight = TextAndFileContentHeight(m_pFiles, true);
  m_pImages->SetFixedHeight(imagesHeight);
  m_pFiles->SetFixedHeight(filesHeight);
  m_pAttachmentArea->SetFixedHeight(imagesHeight + filesHeight);
  m_pAttachmentArea->SetVisible(imagesHeight + filesHeight > 0);
}

void CTextAndFileMsgItemUI::GetImageAttachmentKeys(std::vector<int32_t>& keys) const {
  if (!m_pImages || !m_pImages->IsVisible() || !m_pAttachmentArea ||
      !m_pAttachmentArea->IsVisible())
    return;
  for (int i = 0; i < m_pImages->GetCount(); ++i) {
    auto* element = dynamic_cast<CMsgContainerElementBase*>(m_pImages->GetItemAt(i));
    // The key is the attachment's position in the text.
    if (element) keys.push_back(static_cast<int32_t>(element->GetStyleItem().rangeStart));
  }
}
