#pragma once
// One row of the mention list: the everyone row (the whole session), a member of the
// session, or a channel. A member row takes its name, e-mail address and picture from the
// session service; a channel row shows "#" and the channel's name and no avatar. The row's
// highlight is the list's selection; it paints the row blue with white text and draws the
// avatar's presence mark for the blue background.

#include "chat/input/AtListItemBase.h"
#include "chat/services/ContactInfo.h"
#include "vadorar/StringT.h"

class IAtListItemSink;
class ISessionService;
class KavoAtListItemUITestApi;
namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}

class CKavoAtListItemUI : public CAtListItemBase {
 public:
  // The row kinds, as the compose box receives them with a choice.
  enum Kind { kKindEveryone = 2, kKindMember = 3, kKindChannel = 4 };
  // The row colours: highlighted and plain background, and their text.
  static constexpr DWORD kHighlightBk = 0xFF0E71EB;
  static constexpr DWORD kHighlightText = 0xFFFFFFFF;
  static constexpr DWORD kPlainBk = 0xFFFFFFFF;
  static constexpr DWORD kPlainText = 0xFF3A3C3E;
  static constexpr int kRowHeight = 32;

  CKavoAtListItemUI(DuiLib::CPaintManagerUI* manager, ISessionService* source,
                    IAtListItemSink* sink);
  ~CKavoAtListItemUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  // The row's name, a space and its place in the list ("%1 of %2").
  DuiLib::CDuiString GetAccDisplayName() const override;
  Vrel::CStringW GetAccessibleName() const;

  // What the row stands for; the everyone row carries the session id. The picture is
  // cleared, so a reused row never shows its earlier person's face.
  void SetRow(const Vrel::CStringW& id, int kind);
  int GetKind() const { return m_nKind; }
  bool IsEveryoneRow() const { return m_nAtAll != 0; }
  // Reads the name, tool tip and avatar again and shows the row.
  void Refresh();
  void UpdateNameAndAvatar();
  void UpdateAvatar();
  void UpdatePresence();

  void SetHighlighted(bool on);
  bool IsHighlighted() const { return m_bHighlighted; }

  // The sink goes when the list does; a row kept past it reports nothing.
  void SetSink(IAtListItemSink* sink) { m_pSink = sink; }

 private:
  friend class KavoAtListItemUITestApi;

  DuiLib::CLabelUI* GetNameLabel() const { return m_pNameLabel; }
  Skarn::CNewAvatarUI* GetAvatar() const { return m_pAvatar; }

  void BindControls();
  void ApplyColours();

  ISessionService* m_pDataSource = nullptr;
  IAtListItemSink* m_pSink = nullptr;
  ContactInfo m_contact;
  DuiLib::CLabelUI* m_pNameLabel = nullptr;
  DuiLib::CLabelUI* m_pNameLabelRef = nullptr;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  int m_nAtAll = 0;
  int m_nKind = kKindMember;
  Vrel::CStringW m_accText;
  bool m_bHighlighted = false;
  bool m_bBound = false;
};
