#pragma once
// The library's avatar: a round picture of a user, or the user's initials on a background
// colour while there is no picture, with a presence mark at its lower right. It is a button
// (it can take focus and be clicked); its tooltip, accessible name and role are the
// control's own. Layout class "NewAvatarUI".

#include "duilib/ButtonUI.h"
#include "duilib/DuiString.h"

namespace Skarn {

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
  // ARGB fill of a state's mark; 0 for none.
  static DWORD PresenceColor(int state);

  // The name announced when the accessibility object has no display name of its own.
  DuiLib::CDuiString GetAccText() const override;

  // "username", "avatarimage", "avatarbkcolor", "presence", "cornerradius"; the rest is the
  // button's.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void PaintBkColor(HDC hDC) override;
  void PaintStatusImage(HDC hDC) override;
  void PaintText(HDC hDC) override;

 private:
  void LoadPicture(const DuiLib::CDuiString& path, HBITMAP& bitmap, SIZE& size);
  void FreePictures();
  RECT DiscRect() const;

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
  BOOL m_bPresenceHovered = FALSE;
  BOOL m_bPresenceDark = FALSE;
  bool m_bHovered = false;
};

// A stable background colour for an id (the same id always gives the same colour).
DWORD GetAvatarBkColor(LPCTSTR id);

// The layout class name of the avatar, for the builder callbacks of windows that use it.
inline LPCTSTR NewAvatarClassName() { return u"NewAvatarUI"; }

}  // namespace Skarn
