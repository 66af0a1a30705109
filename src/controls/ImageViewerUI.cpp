/*
 * Keeps one image viewer per process, with its list of images, and places it in a container
 * registered for some window or in a window of its own. The opening view fills the list and then
 * calls ShowImage, which picks the place, moves the control there, selects an item and loads it.
 * Button clicks and hub notifications then change the index or the list and lead to a reload, a
 * busy or failed state, or Close. The host map decides where the viewer can sit, and a watch on
 * each mapped manager takes the viewer out before that window's controls are deleted. Two manager
 * pointers follow the attachment: m_pViewerManager is kept while detached, while
 * m_pFilteredManager is set only while the message filter is installed.
 */
#include "controls/ImageViewerUI.h"

#include "controls/ControlBinding.h"
#include "controls/ControlFactory.h"
#include "controls/D2DImageUI.h"
#include "controls/DebugLine.h"
#include "controls/ImageViewerWnd.h"
#include "controls/ResourceIds.h"
#include "controls/UIHelpers.h"
#include "chat/services/ChatMessageInfo.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

using DuiLib::CContainerUI;
using DuiLib::CControlUI;
using DuiLib::CPaintManagerUI;

// Set by the constructor and cleared by the destructor, so a null here means that no viewer
// exists.
CImageViewerUI* CImageViewerUI::s_pInstance = nullptr;
Skarn::CSafeDrawMenu* CImageViewerUI::s_pMenu = nullptr;
bool CImageViewerUI::s_bLeftDown = false;
POINT CImageViewerUI::s_ptLeftDown = {0, 0};

namespace {

// Ids are compared without regard to case, so "AB1" and "ab1" name the same item.
bool SameId(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return a.CompareNoCase(b.GetString()) == 0;
}

void SetShown(CControlUI* control, bool shown) {
  if (control) control->SetVisible(shown);
}

// Asks the control for its container interface instead of casting blindly. Null in or a control
// that is not a container gives null, so GetParent() can be passed straight in.
CContainerUI* AsContainer(CControlUI* control) {
  return control ? static_cast<CContainerUI*>(control->GetInterface(u"Container")) : nullptr;
}

}  // namespace

// Watches one registered host's window: when it goes, the viewer leaves it before the
// window's tree (which may hold the viewer) is deleted, and the entry leaves the map.
class CImageViewerUI::CHostWatch final : public DuiLib::IMessageFilterUI {
 public:
  // The filter is added here and removed in the destructor, so the watch's lifetime is the
  // filter's lifetime.
  explicit CHostWatch(CPaintManagerUI* manager) : m_manager(manager) {
    m_manager->AddMessageFilter(this);
  }
  ~CHostWatch() { m_manager->RemoveMessageFilter(this); }

  // Returns 0 and leaves the handled flag alone, so the window still processes the message itself.
  LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM, bool&) override {
    // The entry and this watch are deleted here; nothing of this object is used after.
    if (uMsg == WM_DESTROY || uMsg == WM_NCDESTROY) OnHostWindowGone(m_manager);
    return 0;
  }

 private:
  // Not owned. The manager must outlive the watch, because the watch's destructor calls it.
  CPaintManagerUI* m_manager;
};

// The viewer's layout holds classes that the DirectUI library does not know (the avatar,
// the image control). The caller's callback is asked first; what it does not know, the
// viewer makes itself, so a viewer created without a callback is still whole.
class CImageViewerUI::CFallbackBuilder : public DuiLib::IDialogBuilderCallback {
 public:
  explicit CFallbackBuilder(DuiLib::IDialogBuilderCallback* outer) : m_outer(outer) {}

  // The outer callback wins when both know a class name, so a caller can replace a control that
  // the viewer would otherwise make itself.
  CControlUI* CreateControl(LPCTSTR className) override {
    if (m_outer)
      if (CControlUI* made = m_outer->CreateControl(className)) return made;
    return CreateCommonControl(className);
  }
  // Has no fallback of its own: without an outer callback it gives null.
  CControlUI* CreateControlEx(LPCTSTR className, CPaintManagerUI* manager) override {
    return m_outer ? m_outer->CreateControlEx(className, manager) : nullptr;
  }
  void QelInitModuleEx(CControlUI* control, UINT layoutId, CPaintManagerUI* manager) override {
    if (m_outer) m_outer->QelInitModuleEx(control, layoutId, manager);
  }
  void OnCreateControlDone(CControlUI* control, LPCTSTR className) override {
    if (m_outer) m_outer->OnCreateControlDone(control, className);
  }

 private:
  // Borrowed. The builder is a local of the viewer's constructor, so the callback is needed only
  // while the layout is being built.
  DuiLib::IDialogBuilderCallback* m_outer;
};

void CImageViewerUI::Log(const char16_t* text) { WriteDebugLine(u"CImageViewerUI", text); }

// ---- the single instance and the host map

CImageViewerUI* CImageViewerUI::GetInstance(CPaintManagerUI* manager,
                                            DuiLib::IDialogBuilderCallback* callback) {
  // The result of new is dropped because the constructor stores the object in s_pInstance itself.
  if (!s_pInstance) new CImageViewerUI(manager, callback);
  return s_pInstance;
}

CImageViewerUI* CImageViewerUI::GetExisting() { return s_pInstance; }

// With no viewer this deletes null, which does nothing. The destructor clears s_pInstance, so a
// later GetInstance builds a fresh viewer.
void CImageViewerUI::DeleteInstance() { delete s_pInstance; }

CImageViewerUI::HostMap& CImageViewerUI::Hosts() {
  static HostMap hosts;
  return hosts;
}

// Adds an entry or updates the one that exists. A second call for the same manager replaces the
// container but keeps the watch, so a manager never gets two watches from the map. A null
// container still leaves the manager mapped.
void CImageViewerUI::MapHost(CPaintManagerUI* manager, CContainerUI* container) {
  if (!manager) return;
  Host& host = Hosts()[manager];
  host.container = container;
  if (!host.watch) host.watch = std::make_unique<CHostWatch>(manager);
}

// Null means either that the manager is not mapped or that it is mapped to no container. Callers
// that must tell these apart look at Hosts().count.
CContainerUI* CImageViewerUI::RegisteredContainer(CPaintManagerUI* manager) const {
  auto it = Hosts().find(manager);
  return it == Hosts().end() ? nullptr : it->second.container;
}

// Runs from inside the watch's message handler. Close comes before the detach because it finds the
// chat panel through the viewer's parent, which is gone afterwards.
void CImageViewerUI::OnHostWindowGone(CPaintManagerUI* manager) {
  if (CImageViewerUI* viewer = s_pInstance) {
    if (viewer->m_pViewerManager == manager) {
      viewer->Close();
      viewer->MoveToContainer(nullptr);
      // Detaching normally removes the filter already; this covers a viewer that is still
      // filtering the manager, which would otherwise keep a pointer to it.
      if (viewer->m_pFilteredManager == manager) {
        manager->RemoveMessageFilter(viewer);
        viewer->m_pFilteredManager = nullptr;
      }
      viewer->m_pViewerManager = nullptr;
    }
  }
  // Erasing the entry destroys the watch whose handler is running, so this has to stay the last
  // step.
  Hosts().erase(manager);
}

// Builds the layout into this control, then sets up the hub handlers, the menu and the cursors. A
// failed build is only logged, and the control pointers then stay null, which is why the other
// methods test them before use.
CImageViewerUI::CImageViewerUI(CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  CFallbackBuilder builder(callback);
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(controls_res::kLayoutImageViewer, u"XML", &builder, manager, this))
    Log(u"layout not built");
  s_pInstance = this;
  RegisterNotifications();

  s_pMenu = new Skarn::CSafeDrawMenu();
  HWND owner = manager ? manager->GetPaintWindow() : nullptr;
  Skarn::tagPicResData background{controls_res::kImageMenuBkDefault, 1, {14, 14, 14, 14}};
  Skarn::tagPicResData selected{controls_res::kImageMenuItemSelected, 1, {0, 4, 0, 4}};
  Skarn::tagPicResData separator{controls_res::kImageMenuSeparatorBkDefault, 1, {0, 0, 0, 0}};
  Skarn::tagPicResData none{u"", 1, {0, 0, 0, 0}};
  s_pMenu->InitDrawMenu(owner, nullptr, background, none, selected, separator, none, 9, 13, 9, 13,
                        TRUE);
  s_pMenu->SetMenuTextColor(0, 0xFFFFFF);
  s_pMenu->SetLeftInnerMargin(24);
  s_pMenu->SetRightInnerMargin(24);

  // Cursors loaded with LoadCursorW are shared resources, so the destructor has no need to free
  // them.
  HINSTANCE resources = GetResourceInstance();
  m_hMagnifyCursor =
      ::LoadCursorW(resources, MAKEINTRESOURCEW(controls_res::kCursorImageViewerMagnify));
  m_hReduceCursor =
      ::LoadCursorW(resources, MAKEINTRESOURCEW(controls_res::kCursorImageViewerReduce));
  m_hGrabCursor = ::LoadCursorW(resources, MAKEINTRESOURCEW(controls_res::kCursorImageViewerGrab));

  // A viewer without a container as parent is mapped with a null container; a null manager makes
  // no entry at all.
  MapHost(manager, AsContainer(GetParent()));
}

// The order matters: the delegates come off while the child controls still exist, the timers and
// handlers stop next, and the window and the map go last.
CImageViewerUI::~CImageViewerUI() {
  HookControls(false);
  delete s_pMenu;
  s_pMenu = nullptr;
  // Cleared before the window is destroyed below. OnHostWindowGone then finds no viewer and only
  // erases the map entry, instead of calling into an object that is half torn down.
  s_pInstance = nullptr;
  m_relayoutTimer.Stop();
  m_navigationTimer.Stop();
  m_magnifyTipTimer.Stop();
  m_pressTimer.Stop();
  if (m_pFilteredManager) m_pFilteredManager->RemoveMessageFilter(this);
  m_pFilteredManager = nullptr;
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // A parent that still lists the viewer (it may own it) must not reach it once it is gone.
  if (CContainerUI* parent = AsContainer(GetParent())) {
    // While m_bMoving is set, SetManager does not take the viewer out of its old parent, so a call
    // that comes back during DetachControl cannot start a second detach.
    m_bMoving = true;
    parent->DetachControl(this);
    m_bMoving = false;
  }
  // The window first: its destruction takes its own entry out of the map. The other watches
  // then leave their managers while those are whole.
  if (m_pWnd) {
    if (HWND hwnd = m_pWnd->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    m_pWnd.reset();
  }
  // Destroys the remaining watches, each of which removes its filter from its manager, so those
  // managers must still be alive here.
  Hosts().clear();
  m_images.clear();
}

// ---- attachment

void CImageViewerUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  // A layout that places the viewer while it sits elsewhere takes it from there first: a
  // control has one parent.
  CControlUI* old = GetParent();
  // Acts only when a real new parent differs from the present one. Setting the same parent again,
  // or a null parent, goes straight to the base class.
  if (!m_bMoving && parent && old && old != parent) {
    if (CContainerUI* container = AsContainer(old)) {
      m_bMoving = true;
      container->DetachControl(this);
      m_bMoving = false;
    }
  }
  CContainerUI::SetManager(manager, parent, init);
  // A layout that builds the viewer into its window attaches it without AttachControl.
  if (manager && parent) TrackManager(manager);
}

void CImageViewerUI::AttachToManager(CPaintManagerUI* manager, CControlUI* parent) {
  CContainerUI::AttachToManager(manager, parent);
  if (manager) TrackManager(manager);
}

// Keeps the filter on one manager at a time: the old one loses it before the new one gets it.
// m_pViewerManager is set before the early return because it has to be right even when the filter
// is already in place.
void CImageViewerUI::TrackManager(CPaintManagerUI* manager) {
  m_pViewerManager = manager;
  if (m_pFilteredManager == manager) return;
  if (m_pFilteredManager) m_pFilteredManager->RemoveMessageFilter(this);
  manager->AddMessageFilter(this);
  m_pFilteredManager = manager;
}

// The chat panel is shown again first, while the parent through which it is found can still be
// reached. m_pViewerManager is left as it is, so ShowInWindow still works on a detached viewer.
void CImageViewerUI::DetachFromManager() {
  ShowChatPanel(true);
  if (m_pFilteredManager) m_pFilteredManager->RemoveMessageFilter(this);
  m_pFilteredManager = nullptr;
  CContainerUI::DetachFromManager();
}

// Moving to the container it already sits in does nothing. Null only detaches, and with no parent
// either there is nothing to do.
void CImageViewerUI::MoveToContainer(CContainerUI* container) {
  CContainerUI* parent = AsContainer(GetParent());
  if (parent == container && container) return;
  m_bMoving = true;
  if (parent) parent->DetachControl(this);
  m_bMoving = false;
  if (container) container->AttachControl(this);
}

// ---- layout

void CImageViewerUI::BindControls() {
  // A name missing from the layout gives null. The static casts below do not check the class, so
  // the layout must keep these names on controls of the matching types.
  auto find = [this](LPCTSTR name) { return FindSubControl(name); };
  m_pAvatar = static_cast<Skarn::CNewAvatarUI*>(find(u"sender_avatar"));
  m_pImageName = static_cast<DuiLib::CLabelUI*>(find(u"image_name"));
  m_pOwnerName = static_cast<DuiLib::CLabelUI*>(find(u"label_image_owner_name"));
  m_pTimestamp = static_cast<DuiLib::CLabelUI*>(find(u"label_image_timestamp"));
  m_pImage = BindControl<CD2DImageUI>(this, u"d2d_pic", u"D2DImage");
  m_pBtnDownload = find(u"btn_download");
  m_pBtnStar = find(u"btn_star");
  m_pBtnShare = find(u"btn_share");
  // Sharing opens the share-file window, which is not built yet: until it is, the button is
  // shown as the item allows but cannot be pressed.
  if (m_pBtnShare) m_pBtnShare->SetEnabled(false);
  m_pBtnDockOut = find(u"btn_dock_out");
  m_pBtnMore = find(u"btn_more");
  m_pBtnClose = find(u"btn_close");
  m_pBtnPrevious = find(u"btn_previous");
  m_pBtnNext = find(u"btn_next");
  DuiLib::CControlUI* waiting = find(u"gif_waiting");
  // Asked through GetInterface, so a control of another class under this name ends up as null
  // rather than as a wrong pointer.
  m_pGifWaiting =
      waiting ? static_cast<DuiLib::CGifImageUI*>(waiting->GetInterface(u"GifImage")) : nullptr;
  m_pImageLayout = AsContainer(find(u"image_layout"));
  m_pImageInfoArea = find(u"image_info_area");
  m_pWinLoadFail = find(u"win_loadfail");
  m_pCtrlLoadFail = find(u"ctrl_loadfail");
  m_pWinLoading = find(u"win_loading");
  m_pWinWaitingMask = find(u"win_waitingMask");
  m_pMagnifyBar = find(u"img_magnify_control_area");
  m_pSlider = BindControl<DuiLib::CSliderUI>(this, u"slider_img_magnify", u"Slider");
  m_pBtnSliderMinus = find(u"btn_slider_minus");
  m_pBtnSliderPlus = find(u"btn_slider_plus");
}

// Adds or removes the same set of delegates. Removal works by equality, so both directions must
// build the delegate from the same object and method. Before BindControls has run the pointers are
// null and the call does nothing.
void CImageViewerUI::HookControls(bool hook) {
  CControlUI* notifying[] = {m_pBtnNext,        m_pBtnPrevious,   m_pBtnShare,    m_pBtnDockOut,
                             m_pBtnStar,        m_pBtnMore,       m_pBtnDownload, m_pBtnClose,
                             m_pBtnSliderMinus, m_pBtnSliderPlus, m_pSlider};
  auto notify = DuiLib::MakeDelegate(this, &CImageViewerUI::OnButtonNotify);
  for (CControlUI* control : notifying) {
    if (!control) continue;
    if (hook) control->OnNotify += notify;
    else control->OnNotify -= notify;
  }
  auto event = DuiLib::MakeDelegate(this, &CImageViewerUI::OnControlEvent);
  CControlUI* eventing[] = {m_pImage, m_pBtnSliderPlus, m_pBtnSliderMinus, m_pSlider};
  for (CControlUI* control : eventing) {
    if (!control) continue;
    if (hook) control->OnEvent += event;
    else control->OnEvent -= event;
  }
  if (m_pImage) {
    auto size = DuiLib::MakeDelegate(this, &CImageViewerUI::OnImageSize);
    if (hook) m_pImage->OnSize += size;
    else m_pImage->OnSize -= size;
  }
}

void CImageViewerUI::DoInit() {
  // Every attachment to a window initialises the tree again; the viewer binds once.
  if (m_bBound) return;
  m_bBound = true;
  BindControls();

  // The window is created hidden and with zero size, and it is reused from then on: Close hides it
  // and ShowInWindow shows it again.
  m_pWnd = std::make_unique<CImageViewerWnd>();
  HWND hwnd = m_pWnd->Create(nullptr, Skarn::LoadResStringEx(controls_res::kStringImageViewerTitle),
                             WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                             WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  if (hwnd) {
    ::ShowWindow(hwnd, SW_HIDE);
    // Registers the viewer's own window like any other host. ShowInWindow looks this entry up and
    // moves the viewer only when it is there.
    if (CContainerUI* host = m_pWnd->GetHostContainer()) MapHost(m_pWnd->GetPaintManager(), host);
  } else {
    // Without its window the viewer is only ever shown in place.
    Log(u"the viewer window was not created");
    m_pWnd.reset();
  }

  SetShown(m_pImage, false);
  // Must follow BindControls, which fills the pointers it hooks.
  HookControls(true);
  if (m_pImage) {
    // Raises the control's size limits so that they do not cap a strongly magnified image.
    m_pImage->SetMaxWidth(99999);
    m_pImage->SetMaxHeight(99999);
  }
  if (m_pSlider) SetSliderValue(0);
}

// ---- hub

void CImageViewerUI::RegisterNotifications() {
  // Each id listed here has its case in OnNotify, so a new one has to be added in both places. The
  // destructor removes the handler for all of them with one call.
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyStarredMessagesChanged, kNotifyMessageImageDownloading, kNotifyFileEvent,
                  kNotifyMessageSendResult, kNotifyMainFrameWideLayout, kNotifyMessageDeleted,
                  kNotifyMessageRevoked})
    hub->AddHandler(id, this);
}

void CImageViewerUI::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyMessageSendResult: {
      auto* triple = HubValue2<kNotifyMessageSendResult>(value2);
      if (!triple || !HasCurrentItem()) break;
      const tagViewerImageItem& item = m_images[m_nCurrent];
      // Joins two halves into one 64-bit file index, valueA low and valueB high. The cast comes
      // before the shift, which would otherwise lose the upper bits: valueA 5 and valueB 1 give
      // 4294967296 + 5 = 4294967301.
      int64_t index = static_cast<int64_t>(static_cast<uint64_t>(triple->valueA) |
                                           (static_cast<uint64_t>(triple->valueB) << 32));
      // A send result counts only for the message image on screen, matched by both id and file
      // index, since two entries can share an id.
      if (!item.messageItem || !SameId(item.id, triple->second.c_str()) || item.fileIndex != index)
        break;
      // Zero is success and reloads the image; another value shows the failed state.
      if (HubValue1<kNotifyMessageSendResult>(value1) == 0) LoadCurrentImage();
      else ShowFailedState();
      break;
    }
    case kNotifyMessageDeleted: {
      auto* triple = HubValue2<kNotifyMessageDeleted>(value2);
      if (triple) RemoveById(triple->second.c_str());
      break;
    }
    case kNotifyFileEvent: {
      auto* event = HubValue2<kNotifyFileEvent>(value2);
      if (!event) break;
      switch (event->kind) {
        case FileEvent_Shared:
        case FileEvent_Uploaded:
        case FileEvent_Removed:
        case FileEvent_Downloaded: RemoveById(event->s2); break;
        default:
          // The remaining kinds change only what is displayed, and only when the current item is a
          // file item with this id. A message item is left alone even if the ids are equal.
          if (!HasCurrentItem() || m_images[m_nCurrent].messageItem ||
              !SameId(m_images[m_nCurrent].id, event->s2))
            break;
          if (event->kind == FileEvent_Progress) ShowBusyState();
          else if (event->kind == FileEvent_ShareCompleted) LoadCurrentImage();
          break;
      }
      break;
    }
    case kNotifyMessageRevoked: {
      auto* change = HubValue2<kNotifyMessageRevoked>(value2);
      // The first value must be nonzero for the item to be removed; with zero the list stays as it
      // is.
      if (HubValue1<kNotifyMessageRevoked>(value1) != 0 && change)
        RemoveById(change->messageId.c_str());
      break;
    }
    case kNotifyMainFrameWideLayout:
      // Zero closes the viewer; other values have no effect on it.
      if (HubValue1<kNotifyMainFrameWideLayout>(value1) == 0) Close();
      break;
    case kNotifyStarredMessagesChanged: UpdateStarButton(); break;
    case kNotifyMessageImageDownloading: {
      // The record's event value names the file of the message that is moving.
      auto* record = HubValue1<kNotifyMessageImageDownloading>(value1);
      if (!record || !HasCurrentItem()) break;
      const tagViewerImageItem& item = m_images[m_nCurrent];
      // An item that already has a local path keeps its picture; the busy state is only for one
      // without a path.
      if (SameId(item.id, record->messageId) && item.fileIndex == record->viewTime &&
          item.localPath.IsEmpty())
        ShowBusyState();
      break;
    }
    default: break;
  }
}

// ---- the list

bool CImageViewerUI::HasCurrentItem() const {
  // False for an empty list too, since index 0 is not below size 0. Code that reads
  // m_images[m_nCurrent] has to ask this first.
  return m_nCurrent >= 0 && m_nCurrent < static_cast<int>(m_images.size());
}

void CImageViewerUI::AddImage(bool messageItem, bool multiFile, const Vrel::CStringW& id,
                              const Vrel::CStringW& sessionId, int64_t fileIndex) {
  CImageViewerUI* viewer = GetInstance(nullptr, nullptr);
  if (!viewer) return;
  // The list holds message items or file items, never both. Adding the other kind starts it over:
  // after three message items, one file item leaves a list of one with index 0.
  if (messageItem != viewer->m_bLastMessageItem) {
    viewer->m_images.clear();
    viewer->m_nCurrent = 0;
  }
  viewer->m_bLastMessageItem = messageItem;
  tagViewerImageItem item;
  item.id = id;
  item.messageItem = messageItem;
  item.sessionId = sessionId;
  item.multiFile = multiFile ? TRUE : FALSE;
  item.fileIndex = fileIndex;
  viewer->m_images.push_back(item);
}

void CImageViewerUI::ClearImages() {
  if (!s_pInstance) return;
  s_pInstance->m_images.clear();
  s_pInstance->m_nCurrent = 0;
}

// Takes the first entry that matches in both id and file index. Without a match the index stays
// where it was, so the image selected before is the one loaded.
void CImageViewerUI::SelectImage(const Vrel::CStringW& id, int64_t fileIndex) {
  for (size_t i = 0; i < m_images.size(); ++i) {
    if (SameId(m_images[i].id, id) && m_images[i].fileIndex == fileIndex) {
      m_nCurrent = static_cast<int>(i);
      return;
    }
  }
}

void CImageViewerUI::RemoveImage(const Vrel::CStringW& id) {
  if (s_pInstance) s_pInstance->RemoveById(id);
}

// Removes the first entry with this id, whatever its file index, and keeps the index on the image
// being shown. With A B C D and C current (2), removing A gives index 1, still C. Removing C
// leaves index 2, which is now D, and loads it. With D current (3), removing D leaves size 3, so
// index 3 is past the end and the viewer closes.
void CImageViewerUI::RemoveById(const Vrel::CStringW& id) {
  if (!HasCurrentItem()) return;
  // Copied rather than referenced, because the erase below moves or destroys the entry it comes
  // from.
  const Vrel::CStringW current = m_images[m_nCurrent].id;
  for (size_t i = 0; i < m_images.size(); ++i) {
    if (!SameId(m_images[i].id, id)) continue;
    m_images.erase(m_images.begin() + static_cast<std::ptrdiff_t>(i));
    if (static_cast<int>(i) < m_nCurrent) --m_nCurrent;
    break;
  }
  if (m_nCurrent < static_cast<int>(m_images.size())) {
    if (SameId(id, current)) LoadCurrentImage();
    // Needed even when the shown image stays, since the removal may have made it the first or the
    // last.
    UpdateStepButtons();
  } else {
    Close();
  }
}

// Hides the button that has nowhere to go: of three images, index 0 hides "previous" and index 2
// hides "next". A single image hides both.
void CImageViewerUI::UpdateStepButtons() {
  int last = static_cast<int>(m_images.size()) - 1;
  SetShown(m_pBtnPrevious, m_nCurrent != 0);
  SetShown(m_pBtnNext, m_nCurrent != last);
}

// ---- showing and hiding

void CImageViewerUI::ShowChatPanel(bool show) {
  // The panel is searched from the viewer's present parent, so the call has no effect on a
  // detached viewer and must come before a detach or after an attach. What is switched is the
  // list's parent, not the list itself.
  CContainerUI* parent = AsContainer(GetParent());
  if (!parent) return;
  CControlUI* list = parent->FindSubControl(u"chat_panel_list");
  if (list && list->GetParent()) list->GetParent()->SetVisible(show);
}

// Compares managers, not visibility: it can be true while the window is hidden, which is why
// ShowImage also asks IsWindowVisible.
bool CImageViewerUI::IsInWindow() const {
  return m_pWnd && m_pWnd->GetHWND() && m_pWnd->GetPaintManager() == m_pViewerManager;
}

// Picks the place in this order: a viewer window already on screen, or a request for one, wins.
// Otherwise a different manager gets the viewer in its container if it is mapped, and the window
// is used if it is not. The same manager keeps the viewer in place when mapped and sends it to the
// window when not.
void CImageViewerUI::ShowImage(CPaintManagerUI* manager, const Vrel::CStringW& id,
                               int64_t fileIndex, bool openInWindow) {
  CImageViewerUI* viewer = GetInstance(nullptr, nullptr);
  if (!viewer) return;
  bool mapped = Hosts().count(manager) != 0;
  bool windowShown = viewer->IsInWindow() && ::IsWindowVisible(viewer->m_pWnd->GetHWND());
  if (windowShown || openInWindow) {
    viewer->ShowInWindow();
  } else if (manager != viewer->m_pViewerManager) {
    if (mapped) viewer->MoveToContainer(viewer->RegisteredContainer(manager));
    else viewer->ShowInWindow();
  } else if (!mapped) {
    viewer->ShowInWindow();
  }
  viewer->SetVisible(true);
  // An empty id means "show the current one": the index is left alone and that item is loaded.
  if (!id.IsEmpty()) viewer->SelectImage(id, fileIndex);
  viewer->LoadCurrentImage();
  // Has to follow the move, because it hides the panel next to the viewer in its new parent.
  viewer->ShowChatPanel(false);
}

// Does nothing for a viewer that has never been attached to a manager or whose own window could
// not be created.
void CImageViewerUI::ShowInWindow() {
  if (!m_pViewerManager || !m_pWnd) return;
  HWND hwnd = m_pWnd->GetHWND();
  if (!hwnd || !::IsWindow(hwnd)) return;
  CPaintManagerUI* windowManager = m_pWnd->GetPaintManager();
  // The move is skipped when the viewer is already there, and the window is then only centred and
  // raised. The dock-out button is hidden after the move because the viewer has already left its
  // host.
  if (!IsInWindow() && Hosts().count(windowManager) != 0) {
    MoveToContainer(RegisteredContainer(windowManager));
    SetShown(m_pBtnDockOut, false);
  }
  // Centres the window on the main frame. Making it topmost and at once not topmost again lifts it
  // above other windows without pinning it there.
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::ShowWindow(hwnd, SW_SHOW);
  ScheduleRelayout();
}

void CImageViewerUI::SetHostContainer(CPaintManagerUI* manager, CContainerUI* container) {
  if (!manager) return;
  CImageViewerUI* viewer = s_pInstance;
  // Only a null container for the window the viewer belongs to evicts it. Replacing one container
  // with another just updates the entry and does not move the viewer here.
  if (viewer && !container && viewer->m_pViewerManager == manager) {
    viewer->MoveToContainer(nullptr);
    viewer->Close();
  }
  MapHost(manager, container);
}

void CImageViewerUI::CloseViewer() {
  if (s_pInstance) s_pInstance->Close();
}

// Hides rather than destroys: the list, the index, the window and the attachment all survive, so
// ShowImage can bring the viewer back. The picture itself is released.
void CImageViewerUI::Close() {
  if (m_pWnd && m_pWnd->GetHWND()) ::ShowWindow(m_pWnd->GetHWND(), SW_HIDE);
  if (m_pImage) m_pImage->ReleaseImage();
  StopMagnifyTip();
  ShowChatPanel(true);
  SetVisible(false);
}

void CImageViewerUI::ShowFailedState() {
  // All or nothing: if one of these controls is missing, none is touched, so the layout is not
  // left in a mixed state.
  if (!m_pWinLoading || !m_pGifWaiting || !m_pImage || !m_pWinWaitingMask || !m_pWinLoadFail ||
      !m_pBtnDownload)
    return;
  m_pWinLoading->SetVisible(false);
  m_pWinLoadFail->SetVisible(true);
  m_pBtnDownload->SetVisible(false);
  m_pImage->SetVisible(false);
  m_pWinWaitingMask->SetVisible(true);
  m_pGifWaiting->Stop();
}

void CImageViewerUI::ShowBusyState() {
  if (!m_pImage || !m_pGifWaiting || !m_pWinLoading || !m_pWinWaitingMask) return;
  m_pWinWaitingMask->SetVisible(true);
  m_pImage->SetVisible(false);
  m_pWinLoading->SetVisible(true);
  // The animation is made visible before it is started, since it plays only while shown.
  m_pGifWaiting->SetVisible(true);
  m_pGifWaiting->Play();
}

// ---- the buttons

bool CImageViewerUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  CControlUI* sender = msg->pSender;
  if (msg->sType == DUI_MSGTYPE_VALUECHANGED) {
    // m_bSettingValue marks a value set by the code itself, so only other slider changes show the
    // percentage and lay the image out again.
    if (sender == m_pSlider && !m_bSettingValue) {
      ShowMagnifyPercent();
      ScheduleRelayout();
    }
    return true;
  }
  if (msg->sType != DUI_MSGTYPE_CLICK) return true;
  // Held as a signed int so that count - 1 is -1 for an empty list, and "next" does nothing,
  // instead of wrapping to a huge unsigned number.
  int count = static_cast<int>(m_images.size());
  if (sender == m_pBtnClose) {
    Close();
  } else if (sender == m_pBtnDockOut) {
    ShowInWindow();
  } else if (sender == m_pBtnNext) {
    if (m_nCurrent < count - 1) {
      ++m_nCurrent;
      LoadCurrentImage();
    }
  } else if (sender == m_pBtnPrevious) {
    if (m_nCurrent >= 1) {
      --m_nCurrent;
      LoadCurrentImage();
    }
  } else if (sender == m_pBtnStar) {
    ToggleStar();
  } else if (sender == m_pBtnDownload) {
    SaveImage();
  } else if (sender == m_pBtnMore) {
    POINT point = {0, 0};
    // The menu opens only when a screen point next to the button could be worked out.
    if (GetControlPopupPoint(m_pBtnMore, point, false)) ShowContextMenu(point);
  } else if (sender == m_pBtnSliderMinus) {
    StepMagnify(false);
  } else if (sender == m_pBtnSliderPlus) {
    StepMagnify(true);
  }
  return true;
}
