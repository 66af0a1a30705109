/*
 * Shows an attached picture scaled into a small tile and handles its buttons, large preview and
 * copy menu. The path and kind have to be set before LoadImage, which loads the picture and then
 * lays the tile out from the picture's size. DoInit subscribes to the child controls and takes a
 * share in one context menu common to the picture tiles; the destructor gives both back. The menu
 * lives as long as some tile uses it, and its sink is set to the tile that opens it.
 */
#include "chat/input/InputImageItem.h"

#include <algorithm>

#include "chat/ChatMenuLook.h"
#include "chat/ResourceIds.h"
#include "chat/services/FileMessageActions.h"
#include "controls/D2DImageUI.h"
#include "controls/DebugLine.h"
#include "controls/ResourceIds.h"
#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

namespace {

constexpr int kPictureMaxWidth = 146;
constexpr int kPictureHeight = 72;
// A picture taller than this and about as wide as the tile carries the mask itself.
constexpr int kMaskOnPictureHeight = 60;
constexpr int kMaskOnPictureSlack = 24;
constexpr int kButtonsSlack = 3;
constexpr int kPreviewGap = 8;
constexpr int kPictureActionBarRight = 3;
constexpr UINT kCopyCommand = 1;
constexpr const WCHAR* kPictureMask =
    u"res='image_mask.svg' restype='TKIMGRES' corner='12,12,12,12' ";

// The one menu of every picture tile, and how many tiles use it.
Skarn::CSafeDrawMenu* g_pPictureMenu = nullptr;
// A plain count without a lock: the tiles that share the menu have to be created and destroyed on
// one thread.
int g_nPictureMenuUsers = 0;

int ButtonWidth(DuiLib::CControlUI* button) {
  if (!button) return 0;
  const RECT pad = button->GetPadding();
  return button->GetFixedWidth() + pad.left + pad.right;
}

}  // namespace

Skarn::CSafeDrawMenu* CInputImageItem::SharedMenu() { return g_pPictureMenu; }
int CInputImageItem::SharedMenuUsers() { return g_nPictureMenuUsers; }

CInputImageItem::CInputImageItem(DuiLib::CPaintManagerUI* pManager,
                                 DuiLib::IDialogBuilderCallback* callback, IFileInputItemSink* sink,
                                 DuiLib::CControlUI* ownerList, int)
    : m_pOwnerManager(pManager) {
  m_pSink = sink;
  m_pOwnerList = ownerList;
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutInputImageItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CInputImageItem", u"the picture tile's layout is missing");
  BindControls();
}

// Only a tile that went through DoInit has subscriptions to undo. The menu keeps its own flag, so
// its release is called in either case.
CInputImageItem::~CInputImageItem() {
  if (m_bInitialised) {
    for (DuiLib::CControlUI* control :
         {static_cast<DuiLib::CControlUI*>(m_pImage), m_pEdit, m_pClose}) {
      if (control) control->OnNotify -= DuiLib::MakeDelegate(this, &CInputImageItem::OnItemNotify);
    }
    for (DuiLib::CControlUI* control : {m_pMain, static_cast<DuiLib::CControlUI*>(m_pImage)}) {
      if (control) control->OnEvent -= DuiLib::MakeDelegate(this, &CInputImageItem::AcceptEvent);
    }
    if (m_pActionBar)
      m_pActionBar->OnSize -= DuiLib::MakeDelegate(this, &CInputImageItem::OnActionBarSize);
  }
  ReleaseContextMenu();
}

void CInputImageItem::BindControls() {
  m_pMain = FindSubControl(u"win_main");
  m_pImageLayout = FindSubControl(u"image_layout");
  DuiLib::CControlUI* image = FindSubControl(u"chat_image");
  // A control of another class gives null here, and then loading, layout and preview do nothing.
  m_pImage = image ? static_cast<CD2DImageUI*>(image->GetInterface(u"D2DImage")) : nullptr;
  m_pActionBar = FindSubControl(u"action_bar");
  m_pEdit = FindSubControl(u"btn_edit");
  m_pClose = FindSubControl(u"btn_close");
}

// The subscriptions and the share in the menu are taken once, however often this is called. A tile
// that never gets here is not counted as a user of the menu.
void CInputImageItem::DoInit() {
  CInputItemBase::DoInit();
  if (m_bInitialised) return;
  m_bInitialised = true;
  BindControls();
  struct Named {
    DuiLib::CControlUI* control;
    UINT text;
  } const named[] = {{m_pEdit, chat_res::kStringInputItemEdit},
                     {m_pClose, chat_res::kStringInputItemRemove},
                     {m_pImage, chat_res::kStringInputImageAcc}};
  for (const Named& n : named) {
    if (!n.control) continue;
    const Vrel::CStringW text = module_res::Text(n.text);
    // The picture gets a name for screen readers but no tooltip, unlike the two buttons.
    if (n.control != m_pImage) n.control->SetToolTip(text.GetString());
    n.control->GetAccProxyObject()->SetDisplayName(text.GetString());
  }
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pImage), m_pEdit, m_pClose}) {
    if (control) control->OnNotify += DuiLib::MakeDelegate(this, &CInputImageItem::OnItemNotify);
  }
  for (DuiLib::CControlUI* control : {m_pMain, static_cast<DuiLib::CControlUI*>(m_pImage)}) {
    if (control) control->OnEvent += DuiLib::MakeDelegate(this, &CInputImageItem::AcceptEvent);
  }
  if (m_pActionBar)
    m_pActionBar->OnSize += DuiLib::MakeDelegate(this, &CInputImageItem::OnActionBarSize);
  EnsureContextMenu();
}

void CInputImageItem::OnTimer(Vrel::CTimerID*) {}

// In DuiLib an event delegate that returns false keeps the control from handling the event itself;
// returning true lets it go on as usual.
bool CInputImageItem::AcceptEvent(void*) { return true; }

SIZE CInputImageItem::GetImageSize() { return m_pImage ? m_pImage->GetImageSize() : SIZE{0, 0}; }

// The layout reads the loaded picture's size, so it comes last. A kind outside the switch loads
// nothing but is still named and laid out.
void CInputImageItem::LoadImage() {
  if (m_localPath.IsEmpty() || !m_pImage) return;
  UpdateFileSize();
  // A name given earlier wins; the file's own name only fills a gap.
  if (m_displayName.IsEmpty()) SetDisplayName(FileNameOfPath());
  switch (m_kind) {
    case kInputItemJpeg:
    case kInputItemPng:
    case kInputItemInlinePicture: m_pImage->LoadScaledFromFile(m_localPath); break;
    // A GIF goes through the plain loader, the still pictures through the scaling one.
    case kInputItemGif: m_pImage->LoadFromFile(m_localPath); break;
    default: break;
  }
  UpdateAccName();
  UpdateLayout();
}

void CInputImageItem::UpdateAccName() {
  m_accName.Empty();
  if (!m_displayName.IsEmpty())
    m_accName = module_res::Formatted(chat_res::kStringInputImageItemAcc, m_displayName);
  SetAccDisplayName(m_accName.GetString());
}

// Fits the picture, sizes the tile around it, then chooses where the rounded mask goes. It does
// nothing unless the picture, both buttons and the picture's layout were found.
void CInputImageItem::UpdateLayout() {
  if (!m_pImage || !m_pClose || !m_pEdit || !m_pImageLayout) return;
  SetFixedHeight(kPictureHeight);
  SIZE size = m_pImage->GetImageSize();
  const double scaleX =
      size.cx >= kPictureMaxWidth ? static_cast<double>(kPictureMaxWidth) / size.cx : 1.0;
  const double scaleY =
      size.cy >= kPictureHeight ? static_cast<double>(kPictureHeight) / size.cy : 1.0;
  // The smaller factor keeps the proportions and never enlarges. A picture of 288 by 144 has
  // factors of about 0.507 and 0.5 and becomes 144 by 72; one of 1168 by 80 takes 0.125 and
  // becomes 146 by 10.
  const double scale = std::min(scaleX, scaleY);
  if (scale < 1.0) {
    size.cx = static_cast<LONG>(size.cx * scale);
    size.cy = static_cast<LONG>(size.cy * scale);
  }
  int buttons = ButtonWidth(m_pClose);
  // Only JPEG and PNG can be edited. For other kinds the edit button is hidden and must not widen
  // the tile.
  if (m_kind == kInputItemJpeg || m_kind == kInputItemPng) buttons += ButtonWidth(m_pEdit);
  m_pEdit->SetVisible(m_kind == kInputItemJpeg || m_kind == kInputItemPng);
  // A narrow picture still leaves room for its buttons, so the tile can be wider than the picture.
  const int width = std::max<int>(size.cx, buttons + kButtonsSlack);
  // The picture of 144 by 72 in a tile of 144 passes both tests (72 > 60, 144 > 120) and carries
  // the mask. The one of 146 by 10 is too low, so the layout behind it does. The other place is
  // cleared each time, as an earlier picture may have used it.
  if (size.cy > kMaskOnPictureHeight && size.cx > width - kMaskOnPictureSlack) {
    m_pImage->SetForeImage(kPictureMask);
    m_pImageLayout->SetBkImage(u"");
  } else {
    m_pImage->SetForeImage(u"");
    m_pImageLayout->SetBkImage(kPictureMask);
  }
  m_pImage->SetFixedWidth(size.cx);
  m_pImage->SetFixedHeight(size.cy);
  // A picture smaller than its tile stands in the tile's middle, not in its corner.
  const LONG left = std::max<LONG>(0, (width - size.cx) / 2);
  // A picture 10 high gets (72 - 10) / 2 = 31 above it.
  const LONG top = std::max<LONG>(0, (kPictureHeight - size.cy) / 2);
  m_pImage->SetPadding(RECT{left, top, 0, 0});
  m_pImageLayout->SetFixedWidth(width);
  SetFixedWidth(width);
  NeedUpdate();
}

bool CInputImageItem::OnActionBarSize(void*) {
  PlaceActionBar();
  return true;
}

void CInputImageItem::PlaceActionBar() {
  PlaceActionBarIn(m_pActionBar, m_pMain, kPictureActionBarRight);
}

// One handler serves the picture and both buttons and tells them apart by the sender.
bool CInputImageItem::OnItemNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return false;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (msg->pSender == m_pClose && m_pSink) {
      // The preview is hidden before the report, because the report can remove this tile.
      if (m_pFileHelper) m_pFileHelper->HideImagePreview();
      ReportRemoved();
    } else if (msg->pSender == m_pImage) {
      // Only a picture shown smaller than it is has more to show.
      const SIZE natural = m_pImage->GetImageSize();
      // A picture of 288 by 144 shown at 144 by 72 opens the preview; one of 40 by 40 is shown in
      // full and does not.
      if (natural.cx > m_pImage->GetFixedWidth() || natural.cy > m_pImage->GetFixedHeight())
        ShowPreview();
    }
  } else if (msg->sType == u"contextmenu" || msg->sType == DUI_MSGTYPE_MENU) {
    // The picture names its menu request itself; the buttons' is the usual one.
    ShowContextMenu();
  }
  return false;
}

// The anchor is the middle of the tile's top edge, raised by the gap. A tile from 100 to 246 gives
// x = 173.
void CInputImageItem::ShowPreview() {
  if (!m_pOwnerManager || !m_pImage || m_localPath.IsEmpty() || !m_pFileHelper) return;
  if (m_kind != kInputItemJpeg && m_kind != kInputItemPng && m_kind != kInputItemGif &&
      m_kind != kInputItemInlinePicture)
    return;
  const RECT rc = GetPos();
  POINT anchor{(rc.left + rc.right) / 2, rc.top - m_pOwnerManager->ToPixel(kPreviewGap)};
  ::ClientToScreen(m_pOwnerManager->GetPaintWindow(), &anchor);
  // Positions and the conversion to the screen are in pixels, while the preview window expects its
  // anchor in logical pixels, so this step must come after ClientToScreen.
  anchor.x = m_pOwnerManager->ToLogic(anchor.x);
  anchor.y = m_pOwnerManager->ToLogic(anchor.y);
  m_pFileHelper->ShowImagePreview(m_localPath, anchor, m_pOwnerManager, m_pOwnerManager->GetDPI());
  UpdateLayout();
}

HWND CInputImageItem::OwnerWindow() const {
  return m_pOwnerManager ? m_pOwnerManager->GetPaintWindow() : nullptr;
}

// The first tile creates the menu with its one command, later ones only count themselves. The flag
// keeps a tile from being counted twice.
void CInputImageItem::EnsureContextMenu() {
  if (m_bMenuUser) return;
  if (!g_pPictureMenu) {
    g_pPictureMenu = NewChatDrawMenu(OwnerWindow(), this, true);
    const Vrel::CStringW copy = module_res::Text(chat_res::kStringInputItemCopy);
    g_pPictureMenu->AddMenuItem(kCopyCommand, copy.GetString(), nullptr, 0, 0, FALSE, 0, 0);
  }
  m_bMenuUser = true;
  ++g_nPictureMenuUsers;
}

void CInputImageItem::ReleaseContextMenu() {
  if (!m_bMenuUser) return;
  m_bMenuUser = false;
  if (g_pPictureMenu) {
    // A menu still open must not report a command to a tile that is going away, so it is hidden
    // and its sink cleared. Other tiles lose nothing: showing the menu sets the sink anew.
    if (g_pPictureMenu->IsMenuShown()) g_pPictureMenu->HideMenu();
    g_pPictureMenu->SetSink(nullptr);
  }
  if (g_nPictureMenuUsers > 0) --g_nPictureMenuUsers;
  // The last user deletes the menu and clears the pointer, so the next tile creates a new one.
  if (g_nPictureMenuUsers == 0 && g_pPictureMenu) {
    delete g_pPictureMenu;
    g_pPictureMenu = nullptr;
  }
}

void CInputImageItem::ShowContextMenu() {
  if (!g_pPictureMenu || !m_pManager) return;
  // The menu is shared, so the command has to be directed to this tile before each showing.
  g_pPictureMenu->SetSink(this);
  HWND window = m_pManager->GetPaintWindow();
  POINT cursor{};
  ::GetCursorPos(&cursor);
  POINT inWindow = cursor;
  ::ScreenToClient(window, &inWindow);
  const RECT rc = GetPos();
  POINT at = cursor;
  // A request made while the cursor is elsewhere, as from the keyboard, opens the menu at the
  // tile's top left corner. The test uses the cursor in window coordinates because the tile's
  // position is in those.
  if (!::PtInRect(&rc, inWindow)) {
    at = POINT{rc.left, rc.top};
    ::ClientToScreen(window, &at);
  }
  at.x = m_pManager->ToLogic(at.x);
  at.y = m_pManager->ToLogic(at.y);
  g_pPictureMenu->ShowMenu(window, at, 0, TRUE);
}

void CInputImageItem::OnMenuCommand(int id) {
  if (static_cast<UINT>(id) == kCopyCommand) CopyToClipboard();
}

void CInputImageItem::CopyToClipboard() {
  Vrel::CStringW extension;
  const int dot = m_localPath.ReverseFind(u'.');
  if (dot >= 0) extension = m_localPath.Mid(dot);
  // The path's extension decides, not the kind, and case does not matter: "A.GIF" is copied as a
  // file. A path without an extension is copied as an image.
  if (extension.CompareNoCase(u".gif") == 0) CopyFileToClipboard(OwnerWindow(), m_localPath);
  else CopyImageFileToClipboard(OwnerWindow(), m_localPath);
}

void CInputImageItem::DoEvent(DuiLib::TEventUI& event) {
  // Escape closes the preview when the key is released and the picture has the focus. The event
  // still goes on to the base class.
  if (event.Type == DuiLib::UIEVENT_KEYUP && event.chKey == VK_ESCAPE && m_pImage &&
      m_pImage->IsFocused() && m_pFileHelper)
    m_pFileHelper->HideImagePreview();
  CInputItemBase::DoEvent(event);
}

bool CInputImageItem::Select(bool select) {
  const bool changed = CInputItemBase::Select(select);
  Invalidate();
  return changed;
}

void CInputImageItem::HoverItem(bool hover) {
  CInputItemBase::HoverItem(hover);
  Invalidate();
}
