#pragma once
// The row that tells the user how long the account keeps a chat's content: one sentence
// naming the retention period in its largest unit, with an information button beside it
// that opens the outdated-messages tip window of the window container. The message page puts
// it atop its list; the shared-content lists of a chat would put one at their end.

#include <cstdint>
#include <utility>

#include "chat/items/MessageItemBase.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class COutdatedMessageTipsItemUI : public CMessageItemBase {
 public:
  // What the row heads, which chooses the noun of its sentence.
  enum Variant {
    kVariantNone = 0,
    kVariantMessages = 1,
    kVariantFiles = 2,
    kVariantPictures = 3,
    kVariantWhiteboards = 4,
  };
  // The unit of FormatRetentionText: odd codes are one unit, even ones several.
  enum RetentionUnit {
    kUnitDay = 1,
    kUnitDays = 2,
    kUnitMonth = 3,
    kUnitMonths = 4,
    kUnitYear = 5,
    kUnitYears = 6,
  };

  COutdatedMessageTipsItemUI(DuiLib::CPaintManagerUI* pManager,
                             DuiLib::IDialogBuilderCallback* callback);
  ~COutdatedMessageTipsItemUI() override;

  LPCTSTR GetClass() const override { return u"OutdatedMessageTipsItemUI"; }
  void DoInit() override;
  int GetItemType() const override { return kItemOutdatedTip; }
  // The sentence and CR LF; kept for the accessible name.
  Vrel::CStringW GetDisplayText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  // Given by the creator before the first UpdateTipText.
  void SetVariant(int variant) { m_variant = variant; }
  int GetVariant() const { return m_variant; }
  // Asks the messenger for the retention period and shows its sentence; without a messenger
  // nothing changes.
  void UpdateTipText();
  // The sentence for `count` of one unit with the variant's noun; empty for a variant or a
  // unit it does not know.
  Vrel::CStringW FormatRetentionText(int unit, int64_t count) const;
  // The same for a variant given; the chat info panel's tip rows word their sentence so too.
  static Vrel::CStringW FormatRetentionTextFor(int variant, int unit, int64_t count);
  // The unit and count a retention period names: the first non-zero of years, months and
  // days; no sentence (unit 0) for a period of no days or fewer.
  static std::pair<int, int64_t> RetentionUnitOf(int64_t years, int64_t months, int64_t days);
  // Fits the sentence beside the button and sets the row's height to it; nothing before
  // the row's first placement.
  void Relayout();

 private:
  friend class OutdatedMessageTipsItemTestApi;

  // The sentence's label and the info button the row bound, read back through its test API.
  DuiLib::CLabelUI* GetTextLabel() const { return m_pText; }
  DuiLib::CButtonUI* GetInfoButton() const { return m_pButton; }

  // The row's size-change handler: the sentence follows the width.
  bool OnRowSize(void* param);
  bool OnButtonNotify(void* param);
  bool OnButtonEvent(void* param);
  // Asks the window container for the tip window at the button's top-left corner.
  void ShowTipWindow(bool keyboard);

  DuiLib::CLabelUI* m_pText = nullptr;     // owned by the row's children
  DuiLib::CButtonUI* m_pButton = nullptr;  // owned by the row's children
  int m_variant = kVariantNone;
  mutable Vrel::CStringW m_textCache;
  bool m_bInitialised = false;
};
