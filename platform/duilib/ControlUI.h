#pragma once
// The base of every DirectUI control: identity, state, geometry (logical sizes, pixel
// positions), look, attributes, events and the event sources that views hook.

#include <map>
#include <memory>

#include "duilib/ControlName.h"
#include "duilib/Delegate.h"
#include "duilib/DrawInfo.h"
#include "duilib/DuiString.h"
#include "duilib/LazyDrawInfo.h"
#include "duilib/LayoutMath.h"
#include "duilib/UIDefine.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CPaintManagerUI;
class CAccProxyObject;

// Loads the text of a string id; installed by the module at start-up.
typedef CDuiString& (*LPLOADSTRINGFUNC)(CDuiString& out, UINT id);

class CControlUI {
 public:
  CControlUI();
  virtual ~CControlUI();
  CControlUI(const CControlUI&) = delete;
  CControlUI& operator=(const CControlUI&) = delete;

  // Identity
  virtual CDuiString GetName() const { return CDuiString(m_sName.View()); }
  virtual void SetName(LPCTSTR name);
  virtual LPCTSTR GetClass() const;
  virtual LPVOID GetInterface(LPCTSTR name);
  virtual UINT GetControlFlags() const;
  virtual bool Activate();
  virtual CPaintManagerUI* GetManager() const { return m_pManager; }
  virtual void SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init = true);
  // A control that a container holds without owning it (CContainerUI::AttachControl and
  // DetachControl) joins and leaves a manager's tree through these, so a control that moves
  // between windows can follow its manager. Leaving forgets the control (and everything in
  // it) in its manager's tables and leaves it without manager and parent; joining gives it
  // the manager (null: none) and parent, initialises it and registers its names.
  virtual void DetachFromManager();
  virtual void AttachToManager(CPaintManagerUI* manager, CControlUI* parent);
  virtual CControlUI* GetParent() const { return m_pParent; }
  // Asked by the container that owns the control just before it destroys it: true keeps the
  // control alive (someone else deletes it). A control may let go of what it holds first.
  virtual bool DoNotAutoDestroyMe() { return false; }

  // Text
  virtual CDuiString GetText() const { return m_sText; }
  virtual void SetText(LPCTSTR text);
  virtual CDuiString GetToolTip() const { return m_pRare ? m_pRare->toolTip : CDuiString(); }
  virtual void SetToolTip(LPCTSTR text);
  void SetToolTipWidth(int width);
  int GetToolTipWidth() const { return RareOrNone().tooltipWidth; }

  // Look
  DWORD GetBkColor() const { return m_dwBackColor; }
  void SetBkColor(DWORD color);
  LPCTSTR GetBkImage() const { return m_diBk.DrawString(); }
  void SetBkImage(LPCTSTR image);
  const TDrawInfo& GetBkImageInfo() const { return m_diBk.Get(); }
  DWORD GetBorderColor() const { return m_dwBorderColor; }
  void SetBorderColor(DWORD color);
  DWORD GetFocusBorderColor() const { return RareOrNone().focusBorderColor; }
  void SetFocusBorderColor(DWORD color);
  // The keyboard-focus frame: its colour, and its padding (logical) inside the control.
  DWORD GetFocusColor() const { return RareOrNone().focusColor; }
  void SetFocusColor(DWORD color);
  RECT GetFocusPadding() const { return RareOrNone().focusPadding; }
  void SetFocusPadding(RECT rc);
  // Outline focus: the focus frame shows while the control has the keyboard focus even when
  // it is no tab stop, and a container draws it over its children ("outlinefocus").
  bool IsOutlineFocusEnabled() const { return m_bOutlineFocus; }
  void EnableOutlineFocus(bool enable = true);
  RECT GetBorderSize() const { return RareOrNone().borderSize; }
  void SetBorderSize(RECT rc);
  void SetBorderSize(int size) { SetBorderSize(RECT{size, size, size, size}); }

  // Geometry. Sizes, padding and float positions are logical; GetPos is pixels.
  virtual const RECT& GetPos() const { return m_rcItem; }
  virtual void SetPos(RECT rc, bool needInvalidate = true);
  int GetWidth() const { return RectWidth(m_rcItem); }
  int GetHeight() const { return RectHeight(m_rcItem); }
  virtual RECT GetPadding() const { return m_rcPadding; }
  virtual void SetPadding(RECT rc);
  // "pos" of a float control, relative to its parent's top-left.
  RECT GetFloatPos() const { return RareOrNone().floatPos; }
  void SetFloatPos(RECT rc);
  // The flag tells the units: false design (logical) units, true pixels of the window.
  virtual int GetFixedWidth(bool pixel = false) const;
  virtual void SetFixedWidth(int cx, bool pixel = false);
  virtual int GetFixedHeight(bool pixel = false) const;
  virtual void SetFixedHeight(int cy, bool pixel = false);
  virtual int GetMinWidth() const { return m_cxyMin.cx; }
  virtual void SetMinWidth(int cx);
  virtual int GetMaxWidth() const { return m_cxyMax.cx; }
  virtual void SetMaxWidth(int cx);
  virtual int GetMinHeight() const { return m_cxyMin.cy; }
  virtual void SetMinHeight(int cy);
  virtual int GetMaxHeight() const { return m_cxyMax.cy; }
  virtual void SetMaxHeight(int cy);
  // Pixels the layout should give this control; 0 on an axis means "no fixed size".
  virtual SIZE EstimateSize(SIZE available);
  // The custom scale factor (percent): the control and everything inside it are laid out at
  // that share of their logical sizes, on top of the window's DPI scale (150 on a 144-DPI
  // window gives 225 % of the design sizes), from the next layout on. 0 or less clears it:
  // the control follows its parent again. A factor outside [25, 400] is taken as the nearest
  // bound, so no zoom can make a layout overflow. GetCustomScaleFactor answers the factor in
  // effect: the control's own, else its nearest parent's, else 100.
  void SetCustomScaleFactor(int percent);
  int GetCustomScaleFactor() const;
  // The separator ("sepwidth", logical): inside a horizontal layout, a strip of that width
  // at the control's right edge that the mouse drags to change the control's fixed width;
  // 0 or less, none. In immediate mode ("sepimm") the width follows the drag, otherwise the
  // control takes it when the button is released.
  int GetSepWidth() const { return RareOrNone().sepWidth; }
  void SetSepWidth(int width);
  bool IsSepImmMode() const { return RareOrNone().sepImm; }
  void SetSepImmMode(bool immediate);

  // State
  virtual bool IsVisible() const { return m_bVisible && m_bInternVisible; }
  bool IsNativeVisible() const { return m_bVisible; }
  virtual void SetVisible(bool visible = true);
  virtual void SetInternVisible(bool visible = true);
  virtual bool IsEnabled() const { return m_bEnabled; }
  virtual void SetEnabled(bool enabled = true);
  virtual bool IsMouseEnabled() const { return m_bMouseEnabled; }
  virtual void SetMouseEnabled(bool enabled = true) { m_bMouseEnabled = enabled; }
  virtual bool IsKeyboardEnabled() const { return m_bKeyboardEnabled; }
  virtual void SetKeyboardEnabled(bool enabled = true) { m_bKeyboardEnabled = enabled; }
  // A control that uses the context menu answers it with a "menu" notification; any other
  // leaves the request to its parent ("menu" attribute).
  bool IsContextMenuUsed() const { return m_bMenuUsed; }
  void SetContextMenuUsed(bool used) { m_bMenuUsed = used; }
  virtual bool IsFocused() const { return m_bFocused; }
  virtual void SetFocus();
  virtual bool IsFloat() const { return m_bFloat; }
  virtual void SetFloat(bool isFloat = true);
  bool IsTabStop() const { return m_bTabStop; }
  void SetTabStop(bool tabStop) { m_bTabStop = tabStop; }

  UINT_PTR GetTag() const { return m_pTag; }
  void SetTag(UINT_PTR tag) { m_pTag = tag; }
  CDuiString GetUserData() const { return m_pRare ? m_pRare->userData : CDuiString(); }
  void SetUserData(LPCTSTR text);

  // High contrast. A control uses the high-contrast theme while the library draws for it
  // and the control has not opted out ("highcontrast" false).
  virtual bool HighContrastIsUsing() const;
  bool IsHighContrastEnabled() const { return m_bHighContrastEnabled; }
  void SetHighContrastEnabled(bool enabled);
  // The focus frame's colour while the theme is in use.
  virtual DWORD GetHighContrastFocusFrameColor() const;
  // Told when the system's colours changed (the high-contrast mode among them); the
  // control draws again.
  virtual void OnSysColorChanged();

  // Attributes. Names the control does not know are kept and can be read back, so
  // derived controls can read their own.
  virtual void SetAttribute(LPCTSTR name, LPCTSTR value);
  CControlUI* ApplyAttributeList(LPCTSTR list);
  void AddCustomAttribute(LPCTSTR name, LPCTSTR value);
  CDuiString GetCustomAttribute(LPCTSTR name) const;

  // Tree
  virtual CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags);
  void Invalidate();
  bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
  void NeedUpdate();
  void NeedParentUpdate();
  // Told when child (a direct child) or anything inside it asked for an update or changed
  // visibility; passes it up so a container that measures its children can find which one.
  virtual void ChildNeedsUpdate(CControlUI* child);
  // A change of the window's scale (percent, 100 at 96 DPI): the manager calls ReLayout on
  // every control of its tree once; ReLayoutSelf is the same for one control whose owner
  // rescales it alone. Sizes kept in logical units need nothing (the base does nothing); a
  // control that keeps values in pixels converts them.
  virtual void ReLayout(int oldScale, int newScale);
  virtual void ReLayoutSelf(int oldScale, int newScale);

  // Init, events, painting
  void Init();
  virtual void DoInit() {}
  // Runs the OnEvent delegates first; the control's own DoEvent only when none refused.
  virtual void Event(TEventUI& event);
  virtual void DoEvent(TEventUI& event);
  virtual void DoPaint(HDC hDC, const RECT& rcPaint);
  // Paints within the control's rectangle only; left out while children painted over the
  // control hide it whole (see PaintsOpaqueBackground).
  virtual void PaintBkColor(HDC hDC);
  virtual void PaintBkImage(HDC hDC);
  virtual void PaintStatusImage(HDC hDC);
  virtual void PaintText(HDC hDC);
  virtual void PaintBorder(HDC hDC);
  // While the window shows keyboard focus (after a Tab), a focused tab stop (or a focused
  // control with outline focus) draws a frame in its focus colour, inset by the focus
  // padding.
  virtual void PaintFocusFrame(HDC hDC);
  // Containers: children paint over the control after its own DoPaint.
  virtual bool PaintsChildren() const { return false; }
  // Draws an image description inside rcItem; false when nothing could be drawn.
  virtual bool DrawImageString(HDC hDC, const TDrawInfo& info);
  // True when painting the control fills all of its rectangle with one opaque colour at
  // some point, so that nothing painted there before it stays visible; its parent then
  // leaves its own background out. A class that paints its background in another way (a
  // shape, a colour of its state), or may not paint it at all, answers for itself.
  virtual bool PaintsOpaqueBackground() const;

  // Accessibility. Every control has an accessibility object (made on first use) unless it
  // was turned off for the control; the custom role ("customize_acc_role") wins over the
  // control's own.
  CAccProxyObject* GetAccProxyObject();
  bool HasAccObject() const { return m_bAccEnabled; }
  void SetAccObjectEnabled(bool enabled);
  void SetCustomizeAccRole(LPCTSTR role);
  int GetCustomizeAccRole() const { return RareOrNone().customAccRole; }
  virtual int GetAccRole() const;
  // The text announced when the accessibility object has no display name.
  virtual CDuiString GetAccText() const;
  virtual void NotifyGotAccFocus();
  virtual void NotifyAccStatusChange();
  // A key message the focused control takes itself before the window handles it (Tab,
  // which otherwise moves the focus); false by default.
  virtual bool IsMsgFocusControlWant(const MSG* msg);

  CEventSource OnInit;
  CEventSource OnDestroy;
  CEventSource OnSize;
  CEventSource OnEvent;
  CEventSource OnNotify;
  CEventSource OnPostPaint;

 private:
  // The manager's name index compares names against this very text, so it changes only in
  // SetName, which takes the control out of the index first.
  friend class CControlNameIndex;
  CControlName m_sName;
  // What most controls never get, made on first use: in every control it would be a third
  // of the control (a border's width comes with its colour, which is read first), built and torn
  // down unread. A control without it has the defaults.
  struct TRare {
    CDuiString toolTip;
    CDuiString userData;
    std::map<std::u16string, CDuiString> customAttrs;
    std::shared_ptr<char> alive;
    RECT floatPos = {0, 0, 0, 0};
    RECT focusPadding = {0, 0, 0, 0};
    RECT borderSize = {0, 0, 0, 0};
    DWORD focusBorderColor = 0;
    DWORD focusColor = 0xFF0E71EB;
    int tooltipWidth = 300;
    int sepWidth = 0;
    int customAccRole = 0;
    int floatingLabelFont = 0;
    bool sepImm = false;
    bool highContrastBorder = false;
    bool floatingLabel = false;
  };
  std::unique_ptr<TRare> m_pRare;
  TRare& Rare();
  const TRare& RareOrNone() const;
  template <class T>
  void SetRare(T TRare::*field, const T& value);

 public:
  static LPLOADSTRINGFUNC s_funcLoadString;
  // Text of an attribute value: "#" and digits name a string id, anything else is literal.
  static CDuiString ResolveText(LPCTSTR value);

 protected:
  // Whether a fill of this colour over the control's rectangle would hide it whole.
  bool FillsWhole(DWORD color) const;
  int ToPixel(int logical) const;
  RECT ToPixel(const RECT& rc) const;
  int ToLogic(int pixel) const;
  // Expires with the control, so a handler's caller can see that the handler destroyed it.
  std::weak_ptr<char> AliveToken();

  // What the destructor reads sits together at the front: a window tears down tens of
  // thousands of controls, and every further cache line each one reads costs a miss.
  CPaintManagerUI* m_pManager = nullptr;
  CControlUI* m_pParent = nullptr;
  CDuiString m_sText;
  CLazyDrawInfo m_diBk;
  std::unique_ptr<CAccProxyObject> m_pAccObject;
  int m_nCustomScale = 0;  // 0: none of its own
  UINT_PTR m_pTag = 0;
  RECT m_rcItem = {0, 0, 0, 0};
  RECT m_rcPadding = {0, 0, 0, 0};
  SIZE m_cxyFixed = {0, 0};
  SIZE m_cxyMin = {0, 0};
  SIZE m_cxyMax = {9999, 9999};
  bool m_bVisible = true;
  bool m_bInternVisible = true;
  bool m_bEnabled = true;
  bool m_bMouseEnabled = true;
  bool m_bKeyboardEnabled = true;
  bool m_bMenuUsed = false;
  bool m_bFocused = false;
  bool m_bFloat = false;
  bool m_bTabStop = false;
  bool m_bOutlineFocus = false;
  bool m_bUpdateNeeded = true;
  DWORD m_dwBackColor = 0;
  DWORD m_dwBorderColor = 0;
  bool m_bHighContrastEnabled = true;
  bool m_bAccEnabled = true;
  // Set by a container while it paints itself under children that hide its background.
  bool m_bBkHidden = false;

  // High-contrast border and floating-label style.
 public:
  // Whether the control frames itself in high-contrast mode (the control decides how).
  bool IsHighContrastBorder() const { return RareOrNone().highContrastBorder; }
  void SetHighContrastBorder(bool on);
  // The floating-label style: the control's frame starts half a line of the label's font
  // below its top, where a caption sits on the frame.
  bool IsFloatingLabelStyle() const { return RareOrNone().floatingLabel; }
  void SetFloatingLabelStyle(bool on);
  int GetFloatingLabelFont() const { return RareOrNone().floatingLabelFont; }
  void SetFloatingLabelFont(int font);
  // Pixels the frame is lowered by: half the label font's height, 0 without a manager.
  int GetFloatingLabelOffset() const;
  // The frame of the style: one pixel in the border colour (the high-contrast border colour
  // while the theme is in use), lowered by the offset.
  virtual void PaintFloatingLabelBorder(HDC hDC);
};

}  // namespace DuiLib
