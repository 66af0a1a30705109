#pragma once
// One row of the slash-command popup: an app's title (its avatar and name), one of its
// commands, the title and the row of the command used last, the client's own title, or one
// of the client's own commands. Command rows can be selected; titles never are.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chat/input/ISlashCommandWndSink.h"
#include "chat/services/ISessionService.h"
#include "duilib/DialogBuilderCallback.h"
#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
}
namespace Skarn {
class CNewAvatarUI;
}

// The kinds of the popup's rows.
enum SlashRowKind : int {
  kSlashRowNone = 0,
  kSlashRowAppTitle = 1,
  kSlashRowAppCommand = 2,
  kSlashRowLastUsedTitle = 3,
  kSlashRowLastUsedCommand = 4,
  kSlashRowBuiltInTitle = 5,
  kSlashRowBuiltInCommand = 6,
};

class CChatSlashCommandItem final : public DuiLib::CListContainerElementUI,
                                    public DuiLib::IDialogBuilderCallback {
 public:
  static constexpr int kTitleHeight = 24;
  static constexpr int kCommandHeight = 32;
  static constexpr DWORD kSelectedBackground = 0xFF0E71EB;
  static constexpr DWORD kPlainBackground = 0xFFFFFFFF;

  CChatSlashCommandItem(ISlashCommandItemSink* owner, DuiLib::CPaintManagerUI* manager);
  ~CChatSlashCommandItem() override;
  CChatSlashCommandItem(const CChatSlashCommandItem&) = delete;
  CChatSlashCommandItem& operator=(const CChatSlashCommandItem&) = delete;

  static bool IsCommandKind(int kind) {
    return kind == kSlashRowAppCommand || kind == kSlashRowLastUsedCommand ||
           kind == kSlashRowBuiltInCommand;
  }
  static bool IsTitleKind(int kind) {
    return kind == kSlashRowAppTitle || kind == kSlashRowLastUsedTitle ||
           kind == kSlashRowBuiltInTitle;
  }

  // Empties every field: the row can be taken for another command.
  void ResetRow();
  // Asks the cache for what a refill reads and writes of the row: a pooled row is touched
  // once per fill, so beyond the cache every part of it would be waited for in turn.
  void PrefetchForRefill() const;
  void SetKind(int kind) { m_nKind = kind; }
  int GetKind() const { return m_nKind; }
  bool IsCommandRow() const { return IsCommandKind(m_nKind); }
  void SetOwnerId(const Vrel::CStringW& id) { SetField(kTextOwnerId, id.View()); }
  Vrel::CStringW GetOwnerId() const { return Vrel::CStringW(Text(kTextOwnerId)); }
  void SetTitle(const Vrel::CStringW& title) { SetField(kTextTitle, title.View()); }
  Vrel::CStringW GetTitle() const { return Vrel::CStringW(Text(kTextTitle)); }
  void SetPrefix(const Vrel::CStringW& prefix) { SetField(kTextPrefix, prefix.View()); }
  Vrel::CStringW GetPrefix() const { return Vrel::CStringW(Text(kTextPrefix)); }
  void SetParameters(const Vrel::CStringW& parameters) {
    SetField(kTextParameters, parameters.View());
  }
  Vrel::CStringW GetParameters() const { return Vrel::CStringW(Text(kTextParameters)); }
  void SetDescription(const Vrel::CStringW& description) {
    SetField(kTextDescription, description.View());
  }
  Vrel::CStringW GetDescription() const { return Vrel::CStringW(Text(kTextDescription)); }
  void SetLastUsedTitle(const Vrel::CStringW& title) { SetField(kTextLastUsedTitle, title.View()); }

  // An app's command: its owner, the app's name and command prefix (looked up once per app by
  // the popup), the entry's parameters and description.
  void FillAppCommand(const tagSlashCommand& entry, const Vrel::CStringW& appName,
                      const Vrel::CStringW& prefix);
  // The command used last: the entry's line "/prefix parameters" split at its first space.
  void FillLastUsed(const tagSlashCommand& entry);
  // Shows the parts of the row's kind with the row's texts and state.
  void Refresh();
  // The line the prefix label shows as markup; the texts from outside are escaped.
  Vrel::CStringW BuildCommandMarkup() const;
  // The plain line: prefix, parameters and " - " description, the empty parts left out.
  Vrel::CStringW GetPlainLine() const;
  // The full line as tool tip when the label cuts it; the ellipsis stays on.
  void UpdateToolTip();
  // What a screen reader says of the row at its 1-based position among `count` rows.
  Vrel::CStringW GetAccName(int position, int count) const;
  // The row's 1-based place among the command rows (0 for a title); their number is the
  // popup's, asked when a reader asks.
  void SetAccPosition(int position) { m_nAccPosition = position; }

  Skarn::CNewAvatarUI* GetAvatar() const { return m_pAvatar; }

  // ---- the list item ----
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  DuiLib::CDuiString GetAccText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override { return GetAccText(); }
  int GetAccRole() const override;

  // ---- the builder's callback ----
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass, DuiLib::CPaintManagerUI*) override {
    return CreateControl(pstrClass);
  }

 private:
  friend class ChatSlashCommandItemTestApi;

  DuiLib::CLabelUI* GetPrefixLabel() const { return m_pPrefixLabel; }

  // What Refresh last put on the row: the kind, the selection and a fingerprint of the texts
  // (with an app title's picture path). A fingerprint, not copies: a refill of thousands of
  // rows then reads each text once, and the rows keep half the memory.
  struct ShownState {
    int kind = kSlashRowNone;
    bool selected = false;
    std::uint64_t texts = 0;
  };
  // The state now; an app title's picture path is left in `avatarPath`.
  ShownState CurrentState(Vrel::CStringW& avatarPath) const;
  bool IsShownAlready() const;
  void FindParts();
  // The list this row is in, null before it is added.
  DuiLib::CListUI* GetList() const;
  void SelectByMouse();

  // The row's texts end to end in one buffer, each ending where `m_textEnds` says: a refill
  // of thousands of pooled rows then touches the row's own memory, not a buffer per text.
  // The buffer lies in the row while the texts fit, else on the heap (kept when cleared).
  enum TextField : int {
    kTextOwnerId = 0,
    kTextTitle,
    kTextPrefix,
    kTextParameters,
    kTextDescription,
    kTextLastUsedTitle,
    kTextFieldCount,
  };
  std::u16string_view Text(TextField field) const {
    const size_t index = static_cast<size_t>(field);
    const std::uint32_t begin = index == 0 ? 0 : m_textEnds[index - 1];
    return std::u16string_view(TextsData() + begin, m_textEnds[index] - begin);
  }
  const char16_t* TextsData() const {
    return m_bTextsInline ? m_inlineTexts.data() : m_texts.data();
  }
  void SetField(TextField field, std::u16string_view text);
  void ClearTexts();

  static constexpr size_t kInlineTextUnits = 88;
  // What a refill of a pooled row reads and writes lies together, the row's own texts right
  // after it: a refill of thousands of rows beyond the cache then reads a few lines of each
  // row, not a line for nearly every field.
  std::array<std::uint32_t, kTextFieldCount> m_textEnds = {};
  int m_nKind = kSlashRowNone;
  // The row's place among the shown command rows, 1-based (0 for titles).
  int m_nAccPosition = 0;
  ShownState m_shown;
  bool m_bShownValid = false;
  bool m_bTextsInline = true;
  bool m_bSelectedLook = false;
  bool m_bHovered = false;
  bool m_bMouseMoved = false;
  bool m_bOwnToolTip = false;
  POINT m_ptLastCursor = {-1, -1};
  std::array<char16_t, kInlineTextUnits> m_inlineTexts = {};
  std::u16string m_texts;

  ISlashCommandItemSink* m_pOwner = nullptr;
  DuiLib::CControlUI* m_pAppItem = nullptr;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CLabelUI* m_pAppName = nullptr;
  DuiLib::CControlUI* m_pDetailItem = nullptr;
  DuiLib::CLabelUI* m_pPrefixLabel = nullptr;
  DuiLib::CLabelUI* m_pParameterLabel = nullptr;
  DuiLib::CLabelUI* m_pDescriptionLabel = nullptr;
  DuiLib::CControlUI* m_pLastUsedItem = nullptr;
  DuiLib::CLabelUI* m_pLastUsedName = nullptr;
};
