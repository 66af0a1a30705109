/*
 * Builds the tile of an attached file from a layout resource and fills it with the file's icon,
 * name and size line. The constructor creates and binds the child controls, DoInit subscribes to
 * their events, and the setters then write into whatever controls were found, skipping absent
 * ones. The size line takes its extension from the display name, so the name has to be set before
 * the size is updated. Clicking the close button only reports the removal to the sink.
 */
#include "chat/input/InputFileItem.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

namespace {

constexpr int kFileItemWidth = 146;
constexpr int kFileItemHeight = 72;
constexpr DWORD kSizeLineColor = 0xFF747487;
// The action bar's place from the top right corner of the tile.
constexpr int kFileActionBarRight = 6;

// The cast is right only because the name asked for is that of the same class; a control of
// another class gives null, which the callers check.
DuiLib::CLabelUI* AsLabel(DuiLib::CControlUI* control) {
  return control ? static_cast<DuiLib::CLabelUI*>(control->GetInterface(u"Label")) : nullptr;
}

// A missing control counts as no width, so without an icon the name gets the icon's room as well.
int WidthWithPadding(DuiLib::CControlUI* control) {
  if (!control) return 0;
  const RECT pad = control->GetPadding();
  return control->GetFixedWidth() + pad.left + pad.right;
}

}  // namespace

CInputFileItem::CInputFileItem(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback, IFileInputItemSink* sink,
                               DuiLib::CControlUI* ownerList, int) {
  m_pSink = sink;
  m_pOwnerList = ownerList;
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutInputFileItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CInputFileItem", u"the file tile's layout is missing");
  // Binding here as well as in DoInit lets a name or size that is set before DoInit reach the
  // labels.
  BindControls();
}

// Undoes the two subscriptions of DoInit, so neither control keeps a delegate to a destroyed tile.
CInputFileItem::~CInputFileItem() {
  if (m_pClose) m_pClose->OnNotify -= DuiLib::MakeDelegate(this, &CInputFileItem::OnCloseNotify);
  if (m_pActionBar)
    m_pActionBar->OnSize -= DuiLib::MakeDelegate(this, &CInputFileItem::OnActionBarSize);
}

void CInputFileItem::BindControls() {
  m_pMain = FindSubControl(u"win_main");
  m_pFileIcon = FindSubControl(u"file_icon");
  m_pFileName = AsLabel(FindSubControl(u"lb_file_name"));
  m_pTips = AsLabel(FindSubControl(u"lb_tips"));
  m_pActionBar = FindSubControl(u"action_bar");
  m_pClose = FindSubControl(u"btn_close");
}

// The base runs on each call, the rest only once, guarded by the flag.
void CInputFileItem::DoInit() {
  CInputItemBase::DoInit();
  if (m_bInitialised) return;
  m_bInitialised = true;
  BindControls();
  if (m_pClose) {
    const Vrel::CStringW remove = module_res::Text(chat_res::kStringInputItemRemove);
    m_pClose->SetToolTip(remove.GetString());
    m_pClose->GetAccProxyObject()->SetDisplayName(remove.GetString());
    m_pClose->OnNotify += DuiLib::MakeDelegate(this, &CInputFileItem::OnCloseNotify);
  }
  if (m_pActionBar)
    m_pActionBar->OnSize += DuiLib::MakeDelegate(this, &CInputFileItem::OnActionBarSize);
  UpdateLayout();
}

// The icon follows the name's file type. It needs the helper to be set beforehand, and an empty
// markup leaves the icon that is already there.
void CInputFileItem::SetDisplayName(const Vrel::CStringW& name) {
  CInputItemBase::SetDisplayName(name);
  if (m_pFileName) m_pFileName->SetText(name.GetString());
  if (m_pFileIcon && m_pFileHelper) {
    Vrel::CStringW icon;
    m_pFileHelper->GetFileIconImage(icon, name.GetString());
    if (!icon.IsEmpty()) m_pFileIcon->SetBkImage(icon.GetString());
  }
  UpdateAccName();
}

// A file with an id belongs to an existing message and is asked of the helper; without an id or a
// helper the local file is measured. For example, "Report.PDF" with 2048 bytes gives "2.00 KB,
// .pdf".
void CInputFileItem::UpdateFileSize() {
  if (!m_fileId.IsEmpty() && m_pFileHelper) {
    m_size = m_pFileHelper->QueryMessageFile(this);
    Vrel::CStringW path;
    // The local path is replaced only by a path that was found, so a failed lookup keeps the one
    // the item had.
    if (!m_pFileHelper->QueryFileText(path, this).IsEmpty()) m_localPath = path;
  } else {
    CInputItemBase::UpdateFileSize();
  }
  m_sizeLine = FormatFileSize(m_size);
  // The extension keeps its dot. A name without a dot shows the size alone.
  const int dot = m_displayName.ReverseFind(u'.');
  if (dot >= 0) {
    Vrel::CStringW extension = m_displayName.Mid(dot);
    extension.MakeLower();
    m_sizeLine += u", ";
    m_sizeLine += extension;
  }
  if (m_pTips) {
    m_pTips->SetText(m_sizeLine.GetString());
    m_pTips->SetTextColor(kSizeLineColor);
  }
  UpdateAccName();
}

// Joins name and size line into what a screen reader announces. Both SetDisplayName and
// UpdateFileSize call it, since either part can change alone; without a name the text is empty
// even if the size is known.
void CInputFileItem::UpdateAccName() {
  m_accName.Empty();
  if (!m_displayName.IsEmpty()) {
    m_accName = module_res::Formatted(chat_res::kStringInputFileItemAcc, m_displayName);
    if (!m_sizeLine.IsEmpty()) {
      m_accName += u" ";
      m_accName += m_sizeLine;
    }
  }
  SetAccDisplayName(m_accName.GetString());
}

// The text is measured in pixels of the current scale, so the number of lines may differ after a
// scale change and is worked out again.
void CInputFileItem::ReLayout(int oldScale, int newScale) {
  CInputItemBase::ReLayout(oldScale, newScale);
  UpdateLayout();
}

void CInputFileItem::ReLayoutSelf(int oldScale, int newScale) {
  CInputItemBase::ReLayoutSelf(oldScale, newScale);
  UpdateLayout();
}

// Works in logical pixels and converts only for measuring. The tile's size is fixed first, so it
// holds even when the name label or the manager is absent and the rest is skipped.
void CInputFileItem::UpdateLayout() {
  SetFixedWidth(kFileItemWidth);
  SetFixedHeight(kFileItemHeight);
  if (!m_pFileName || !m_pManager) return;
  auto* main =
      m_pMain ? static_cast<DuiLib::CContainerUI*>(m_pMain->GetInterface(u"Container")) : nullptr;
  const RECT inset = main ? main->GetInset() : RECT{0, 0, 0, 0};
  // What remains of the 146 beside the icon and the margins. The lower limit of 1 keeps wide
  // margins from giving a zero or negative width.
  const int textWidth =
      std::max(1, kFileItemWidth - WidthWithPadding(m_pFileIcon) - inset.left - inset.right -
                      m_pFileName->GetPadding().left - m_pFileName->GetPadding().right);
  // Measured with so much width that the name does not wrap, this is the height of one line.
  const int lineHeight = m_pManager->ToLogic(m_pFileName->CalculateControlSize({9999, 0}).cy);
  const int wrapped = m_pManager->ToLogic(
      m_pFileName->CalculateControlSize({m_pManager->ToPixel(textWidth), 0}).cy);
  // Rounds up: with a line height of 16, a wrapped height of 32 gives 2 lines and 33 gives 3. A
  // line height of 0 would divide by zero and counts as one line.
  const int lines = lineHeight > 0 ? (wrapped + lineHeight - 1) / lineHeight : 1;
  m_pFileName->SetFixedHeight(lines <= 1 ? lineHeight : 2 * lineHeight);
  // Two lines are the most the tile shows, so the full name goes into a tooltip only when it needs
  // more; otherwise an earlier tooltip is cleared.
  m_pFileName->SetToolTip(lines > 2 ? m_displayName.GetString() : u"");
  // The name and the size line stand together in the middle of the tile's height.
  if (DuiLib::CControlUI* text = m_pFileName->GetParent()) {
    const int tipsHeight = m_pTips ? m_pTips->GetFixedHeight() : 0;
    const int used = m_pFileName->GetFixedHeight() + tipsHeight;
    RECT pad = text->GetPadding();
    // With insets of 8 above and below and 48 used by the text, the padding is (72 - 16 - 48) / 2
    // = 4. Text taller than the room starts at the top.
    pad.top = std::max(0, (kFileItemHeight - inset.top - inset.bottom - used) / 2);
    text->SetPadding(pad);
  }
  NeedUpdate();
}

bool CInputFileItem::OnActionBarSize(void*) {
  PlaceActionBar();
  return true;
}

void CInputFileItem::PlaceActionBar() {
  PlaceActionBarIn(m_pActionBar, m_pMain, kFileActionBarRight);
}

bool CInputFileItem::OnCloseNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // The button sends its other notifications here too, so the type is checked. The report can
  // remove this tile, so no member is touched after it.
  if (msg && msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pClose) ReportRemoved();
  return true;
}

// The tile draws its selected and hot looks itself (its main area's background).
bool CInputFileItem::Select(bool select) {
  const bool changed = CInputItemBase::Select(select);
  Invalidate();
  return changed;
}

void CInputFileItem::HoverItem(bool hover) {
  CInputItemBase::HoverItem(hover);
  Invalidate();
}
