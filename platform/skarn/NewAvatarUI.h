#pragma once
// The library's avatar: a round picture of a user, or the user's initials on a background
// colour while there is no picture, with a presence mark at its lower right. It is a button
// (it can take focus and be clicked); its tooltip, accessible name and role are the
// control's own. Layout class "NewAvatarUI".

#include "duilib/ButtonUI.h"
#include "duilib/DuiString.h"
#include "duilib/NotifyUI.h"

namespace Skarn {

// Where an avatar that shows a tip for its person gets that person's picture: the owner of
// the avatars answers by the avatar's session id.
class INewAvatarTipSource {
 public:
  // false when it has no picture for the id.
  virtual bool GetAvatarTipPicture(LPCTSTR sessionId, DuiLib::CDuiString& path) = 0;

 protected:
  ~INewAvatarTipSource() = default;
};

class CNewAvatarUI;

// Told of an avatar's hovers and clicks, ahead of the window's own listeners for a click;
// slots in this order.
class INewAvatarNotifyHandler {
 public:
  // "mouseenter", "mouseleave" or "click" of the avatar (msg.pSender); true consumes a click,
  // so the window's listeners do not hear it.
  virtual bool OnAvatarNotify(DuiLib::TNotifyUI& msg) = 0;
  // The profile shown for the avatar is to go; false for a null avatar.
  virtual bool OnAvatarCancelProfile(CNewAvatarUI* avatar) = 0;

 protected:
  ~INewAvatarNotifyHandler() = default;
};

class CNewAvatarUI : public DuiLib::CButtonUI {
 public:
  CNewAvatarUI();
  ~CNewAvatarUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The picture: a local image file, shown when it decodes (the initials otherwise). The
  // hovered form replaces the plain one while the mouse is over the avatar. The file is read
  // when the path changes, or at once with bForceReload.
  void SetAvatarImage(LPCTSTR path, BOOL bHovered = FALSE, BOOL bForceReload = FALSE);
  DuiLib::CDuiString GetAvatarImage() const { return m_sImagePath; }
  // Reads the picture file again (it may have been written since).
  void RefreshBitmap();
  // Whether a picture (not the initials) is what the avatar shows.
  bool IsAvatarImageShown() const;

  // The name the initials come from: the first letter of its first word and of its last
  // word, in capitals ("Ann Marie Lee" gives "AL"; one word gives one letter).
  void SetUserName(LPCTSTR name);
  DuiLib::CDuiString GetUserName() const { return m_sUserName; }
  DuiLib::CDuiString GetInitials() const { return m_sInitials; }
  // ARGB colour behind the initials.
  void SetAvatarBkColor(DWORD argb);
  DWORD GetAvatarBkColor() const { return m_dwAvatarBk; }
  // Corner radius in design units; 0 (the default) draws a circle.
  void SetAvatarCornerRadius(int cx, int cy);

  // Presence: -1 none, 0 to 14 a state (9 the group mark); the flags choose the mark's
  // ring for a selected, hovered or dark background. States outside -1..14 count as -1.
  void SetPresence(int state, BOOL bSelected = FALSE, BOOL bHovered = FALSE, BOOL bDark = FALSE);
  void ClearPresence() { SetPresence(-1); }
  int GetPresence() const { return m_nPresence; }
  // The mark's ring in the selected state, so the mark sits on a selected row of its own
  // colour (ARGB); 0, the default, keeps the library's light selection ring.
  void SetSelectedRingColor(DWORD argb);
  DWORD GetSelectedRingColor() const { return m_dwSelectedRing; }
  // ARGB fill of a state's mark; 0 for none.
  static DWORD PresenceColor(int state);

  // The two display flags, both on at first. Round: the picture or colour fills the disc;
  // off, it fills the whole rectangle, square. Initials: the initials show while there is
  // no picture or icon; off, only the colour does.
  void SetRoundDisplay(BOOL on);
  BOOL IsRoundDisplay() const { return m_bRoundDisplay; }
  void SetInitialsDisplay(BOOL on);
  BOOL IsInitialsDisplay() const { return m_bInitialsDisplay; }

  // State flag: the avatar stands beside a reply inside a thread; it draws no presence mark.
  static constexpr DWORD kStateCommentLook = 0x10;
  void SetStateFlags(DWORD flags);
  DWORD GetStateFlags() const { return m_dwStateFlags; }
  bool IsCommentLook() const { return (m_dwStateFlags & kStateCommentLook) != 0; }

  // The id of the person or chat the avatar stands for (the spelling is the library's).
  void SetSesssionID(LPCTSTR id);
  DuiLib::CDuiString GetSessionID() const { return m_sSessionId; }

  // Tip kind: 0 no tip, 1 the person's tip (the user name as tooltip while hovered, and the
  // tip source's picture of the session id). Other kinds count as 0.
  void SetShowTipInfoType(int type);
  int GetShowTipInfoType() const { return m_nTipType; }
  // Not owned; it outlives the avatar or is cleared first.
  void SetTipSource(INewAvatarTipSource* source) { m_pTipSource = source; }
  INewAvatarTipSource* GetTipSource() const { return m_pTipSource; }
  // The tip's picture: empty without tip kind 1, a source, a session id or its answer.
  DuiLib::CDuiString GetTipPicture() const;

  // Told of the avatar's clicks and hovers (not owned; null for none).
  void SetNotifyHandler(INewAvatarNotifyHandler* handler) { m_pNotifyHandler = handler; }
  INewAvatarNotifyHandler* GetNotifyHandler() const { return m_pNotifyHandler; }
  // Whether a profile is showing for this avatar, as its notify handler marks it.
  void SetIsShowProfile(bool show) { m_bShowProfile = show; }
  bool GetIsShowProfile() const { return m_bShowProfile; }
  // 0 a plain avatar, 1 a person's portrait (round, with the presence mark).
  void SetPortraitType(int type) { m_nPortraitType = type; }
  int GetPortraitType() const { return m_nPortraitType; }
  // An image description drawn centred over the disc instead of the picture and initials,
  // while the icon-shown flag is set or no picture is shown.
  void SetIconImage(LPCTSTR image);
  DuiLib::CDuiString GetIconImage() const { return m_sIcon; }
  // The same icon description by the library's other name; its "dest" places the icon in
  // the control's rectangle.
  void SetAvatarIcon(LPCTSTR image) { SetIconImage(image); }
  void SetIconShown(bool shown);
  bool IsIconShown() const { return m_bIconShown; }
  // A group's look, drawn from the session id: several people, or a channel's mark; the
  // flags choose its colours on the current row and on a dark background. A picture, an
  // icon or another group look replaces it.
  enum GroupLook { kGroupLookNone = 0, kGroupLookMuc = 1, kGroupLookChannel = 2 };
  void SetMucAvatar(LPCTSTR sessionId, bool current, bool dark);
  void SetChannelAvatar(LPCTSTR sessionId, bool current, bool dark);
  void ClearGroupLook() { m_nGroupLook = kGroupLookNone; }
  int GetGroupLook() const { return m_nGroupLook; }
  bool IsGroupLookCurrent() const { return m_bGroupCurrent; }
  bool IsGroupLookDark() const { return m_bGroupDark; }

  // What a screen reader announces; the user name while it is empty.
  void SetAccDisplayName(LPCTSTR name);
  DuiLib::CDuiString GetAccDisplayName() const { return m_sAccDisplayName; }
  DuiLib::CDuiString GetAccText() const override;

  // "username", "avatarimage", "avatarbkcolor", "presence", "cornerradius", "tipinfotype";
  // the rest is the button's ("font" and "tabstop" among them).
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Activate() override;
  // The picture or colour in a disc, not over the whole rectangle.
  void PaintBkColor(HDC hDC) override;
  bool PaintsOpaqueBackground() const override { return false; }
  void PaintStatusImage(HDC hDC) override;
  void PaintText(HDC hDC) override;

 private:
  // What a hover or a click is told with: each kind keeps its own message.
  enum HandlerMsgKind { kHandlerClick, kHandlerEnter, kHandlerLeave, kHandlerKinds };
  // Marks a call in progress that must not touch the avatar once it is gone; the destructor
  // sets the flag of every call under way. A plain flag on the stack: hovers pass by the
  // thousand, and a shared token costs two atomic operations each. Defined here so that a
  // hover's watch is a few stores, not two calls across the library's boundary.
  struct DestroyWatch {
    explicit DestroyWatch(CNewAvatarUI& watched)
        : avatar(&watched), outer(watched.m_pDestroyWatch) {
      watched.m_pDestroyWatch = this;
    }
    // Watches end in the reverse order they began, so this one is the innermost.
    ~DestroyWatch() {
      if (avatar) avatar->m_pDestroyWatch = outer;
    }
    DestroyWatch(const DestroyWatch&) = delete;
    DestroyWatch& operator=(const DestroyWatch&) = delete;
    CNewAvatarUI* avatar;
    DestroyWatch* outer;
    bool destroyed = false;
  };
  // Tells the notify handler; its answer. The caller's watch covers the telling: the handler
  // may remove the avatar.
  bool TellNotifyHandler(HandlerMsgKind kind, const DestroyWatch& watch);
  // A telling while another is under way (rare), with a message of its own; kept apart so a
  // plain hover does not set up the room for one.
  bool TellNotifyHandlerNested(HandlerMsgKind kind, const DestroyWatch& watch);
  // Tells the handler with msg, of the given kind (its type set when empty).
  bool TellNotifyHandlerWith(DuiLib::TNotifyUI& msg, HandlerMsgKind kind,
                             const DestroyWatch& watch);
  void SetGroupLook(int look, LPCTSTR sessionId, bool current, bool dark);
  void LoadPicture(const DuiLib::CDuiString& path, HBITMAP& bitmap, SIZE& size);
  void FreePictures();
  RECT DiscRect() const;
  void PaintGroupLook(HDC hDC);

  DuiLib::CDuiString m_sImagePath;
  DuiLib::CDuiString m_sHoverImagePath;
  HBITMAP m_hImage = nullptr;
  HBITMAP m_hHoverImage = nullptr;
  SIZE m_szImage = {0, 0};
  SIZE m_szHoverImage = {0, 0};
  DuiLib::CDuiString m_sUserName;
  DuiLib::CDuiString m_sInitials;
  DWORD m_dwAvatarBk = 0xFF8C8C99;
  SIZE m_szCorner = {0, 0};
  int m_nPresence = -1;
  BOOL m_bPresenceSelected = FALSE;
  DWORD m_dwSelectedRing = 0;
  BOOL m_bPresenceHovered = FALSE;
  BOOL m_bPresenceDark = FALSE;
  bool m_bHovered = false;
  DWORD m_dwStateFlags = 0;
  DuiLib::CDuiString m_sSessionId;
  int m_nTipType = 0;
  INewAvatarTipSource* m_pTipSource = nullptr;
  DuiLib::CDuiString m_sAccDisplayName;
  INewAvatarNotifyHandler* m_pNotifyHandler = nullptr;
  bool m_bShowProfile = false;
  int m_nPortraitType = 0;
  DuiLib::CDuiString m_sIcon;
  bool m_bIconShown = false;
  BOOL m_bRoundDisplay = TRUE;
  BOOL m_bInitialsDisplay = TRUE;
  int m_nGroupLook = kGroupLookNone;
  bool m_bGroupCurrent = false;
  bool m_bGroupDark = false;
  // The font the initials were last drawn in, kept while the same one is asked for.
  HFONT m_hInitialsFont = nullptr;
  LOGFONTW m_lfInitials = {};
  // The messages the handler is told with, one per kind, kept so that a hover, told twice
  // for every pass of the pointer (an enter, then a leave), does not build its type text each
  // time; a handler that makes the avatar tell it again meanwhile gets a message of its own.
  DuiLib::TNotifyUI m_handlerMsgs[kHandlerKinds];
  int m_nTellingHandler = 0;
  DestroyWatch* m_pDestroyWatch = nullptr;
};

// A stable background colour for an id (the same id always gives the same colour).
DWORD GetAvatarBkColor(LPCTSTR id);

// The layout class name of the avatar, for the builder callbacks of windows that use it.
inline LPCTSTR NewAvatarClassName() { return u"NewAvatarUI"; }

}  // namespace Skarn
