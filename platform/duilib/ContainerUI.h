#pragma once
// A control that owns children. The plain container gives each visible child the whole
// area (its rectangle less the inset and the child's padding); the stacking layouts and the
// tab layout derive from it.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "duilib/ControlUI.h"
#include "duilib/Scalable.h"
#include "win32/WinGdi.h"

namespace DuiLib {

class IContainerUI {
 public:
  virtual CControlUI* GetItemAt(int index) const = 0;
  virtual int GetItemIndex(CControlUI* control) const = 0;
  virtual bool SetItemIndex(CControlUI* control, int index) = 0;
  virtual int GetCount() const = 0;
  virtual bool Add(CControlUI* control) = 0;
  virtual bool AddAt(CControlUI* control, int index) = 0;
  virtual bool Remove(CControlUI* control) = 0;
  virtual bool RemoveAt(int index) = 0;
  virtual void RemoveAll() = 0;

 protected:
  ~IContainerUI() = default;
};

class CContainerUI : public CControlUI, public CScalable, public IScalable, public IContainerUI {
 public:
  CContainerUI();
  ~CContainerUI() override;

  // IScalable
  SIZE GetTextSizeGDI(LPCTSTR text, int font, RECT rc) override;
  void ClientToScreenHdpi(POINT& pt) override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  CControlUI* GetItemAt(int index) const override;
  int GetItemIndex(CControlUI* control) const override;
  bool SetItemIndex(CControlUI* control, int index) override;
  int GetCount() const override { return static_cast<int>(m_items.size()); }
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;
  // A child the container does not own (it is not destroyed with the container).
  bool AttachControl(CControlUI* control);
  bool DetachControl(CControlUI* control);
  void SetAutoDestroy(bool autoDestroy) { m_bAutoDestroy = autoDestroy; }
  bool IsAutoDestroy() const { return m_bAutoDestroy; }
  // A removed child is destroyed when its window next delivers posted work, not inside the
  // removal, so a control may remove itself (or its group) from its own notification.
  void SetDelayedDestroy(bool delayed) { m_bDelayedDestroy = delayed; }
  bool IsDelayedDestroy() const { return m_bDelayedDestroy; }

  RECT GetInset() const { return m_rcInset; }
  void SetInset(RECT rc);
  int GetChildPadding() const { return m_iChildPadding; }
  void SetChildPadding(int padding);
  // Scroll position of the content in pixels, clamped to what the content allows.
  virtual SIZE GetScrollPos() const { return m_szScrollPos; }
  virtual SIZE GetScrollRange() const { return m_szScrollRange; }
  virtual void SetScrollPos(SIZE pos, bool notify = true);
  // The scroll bars after a layout within the rectangle (pixels) whose content needs the
  // required width and height: the scroll ranges, the positions kept within them. A
  // container that scrolls its own way (whole tabs, say) takes over here.
  virtual void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired);

  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  void SetEnabled(bool enabled = true) override;
  void SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init = true) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  bool PaintsChildren() const override { return true; }
  // Without an opaque fill of its own a container still hides what is beneath it where its
  // children do.
  bool PaintsOpaqueBackground() const override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  CControlUI* FindSubControl(LPCTSTR name);

  // Keyboard navigation among the items: the first index from `from` (itself included)
  // in the direction whose item is a visible, enabled list item; -1 when there is none.
  int GetNextItem(int from, bool forward = true) const;

 protected:
  // The area children share: the rectangle less the inset, moved by the scroll position.
  RECT GetContentArea() const;
  // Places the float children by their pos relative to this control's top-left.
  void PlaceFloatChild(CControlUI* child);
  void PlaceFloatChildren();
  // Lays out the non-float visible children one after another along one axis. `mainAlign`
  // (DT_LEFT, DT_CENTER or DT_RIGHT) places the children along that axis when none of them
  // shares the room left.
  void LayoutStack(bool vertical, UINT mainAlign = DT_LEFT);
  // The range is what the content (in pixels, any size) needs beyond the content area.
  void UpdateScrollRange(int64_t contentWidth, int64_t contentHeight);
  // Whether the control is one of the items. Only a control whose parent is this container
  // can be (the items list is searched only for those: a control removed but kept), so
  // adding a control costs the same however many siblings it gets.
  bool HasItem(CControlUI* control) const;
  int IndexInItems(CControlUI* control) const;
  // Destroys a removed child now, or hands it to the manager for later (see SetDelayedDestroy).
  void DestroyRemoved(CControlUI* control);
  // Whether the children, painted after the container within `within`, hide every pixel
  // its background fill would set.
  bool ChildrenHideBackground(HDC hDC, const RECT& within) const;
  // Whether the children's opaque backgrounds hide all of the area.
  bool ChildrenCover(const RECT& area) const;

  // Every control here has this container as its parent; see HasItem.
  std::vector<CControlUI*> m_items;
  std::unordered_set<CControlUI*> m_notOwned;
  RECT m_rcInset = {0, 0, 0, 0};
  int m_iChildPadding = 0;
  SIZE m_szScrollPos = {0, 0};
  SIZE m_szScrollRange = {0, 0};
  bool m_bAutoDestroy = true;
  bool m_bDelayedDestroy = true;
};

}  // namespace DuiLib
