#pragma once
// The quick reaction picker: six emoji (the usual reactions first, the user's recent emojis
// after them), a separator and a more button, in a small popup beside an add-reaction
// button. A choice goes to the sink that opened it; the more button asks the sink to swap to
// the full emoji picker. The window never takes the activation: it watches its owner's
// messages instead and goes away when the owner moves, is sized, typed or scrolled in, and a
// second after the pointer left it.

#include <array>
#include <vector>

#include "controls/PopupWindow.h"
#include "duilib/NotifyUI.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/reactions/IEmojiReactionSelectWindowSink.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CPaintManagerUI;
}  // namespace DuiLib
class CEmojiReactionSelectWindow;

// One emoji of the picker: its picture, grown to the full cell while the pointer or the
// keyboard is on it, with a rounded background when the user's reaction holds it.
class CEmojiReactionSelectItem final : public CEmojiGifImageUI, public Vrel::CTimerProc {
 public:
  static constexpr int kSize = 30;
  static constexpr int kRestingInset = 3;
  static constexpr UINT kTooltipDelayMs = 100;

  explicit CEmojiReactionSelectItem(CEmojiReactionSelectWindow* owner);
  ~CEmojiReactionSelectItem() override;

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void PaintBkImage(HDC hDC) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The base emoji and its skin-toned form (empty without one); the picture follows the
  // effective text.
  void SetEmoji(const Vrel::CStringW& text, const Vrel::CStringW& toned);
  const Vrel::CStringW& GetEmojiText() const { return m_emojiText; }
  // The skin-toned text when there is one, else the emoji text.
  const Vrel::CStringW& GetEffectiveText() const;
  // Only an enabled item changes.
  void SetSelected(bool selected);
  bool IsHot() const { return m_hot; }

 private:
  friend class QuickReactionPickerTestApi;

  // The item's look and its tooltip delay; only the picker's tests read them from outside.
  const Vrel::CStringW& GetSkinTonedText() const { return m_skinTonedText; }
  bool IsSelected() const { return m_selected; }
  int GetImageInset() const { return m_imageInset; }
  const Vrel::CTimerID& GetTooltipTimer() const { return m_tooltipTimer; }

  bool OnItemNotify(void* param);
  void SetHot(bool hot);
  void UpdateLook();
  void LoadEmojiPicture();

  CEmojiReactionSelectWindow* m_pOwner = nullptr;
  bool m_selected = false;
  int m_imageInset = kRestingInset;
  Vrel::CStringW m_emojiText;
  Vrel::CStringW m_skinTonedText;
  bool m_hot = false;
  Vrel::CTimerID m_tooltipTimer;
};

class CEmojiReactionSelectWindow final : public CPopupWindow,
                                         public DuiLib::IMessageFilterUI,
                                         public INotifcationHandler {
 public:
  static constexpr int kItemCount = 6;
  static constexpr int kHeight = 30;
  static constexpr UINT kHideTimerId = 5106;
  static constexpr UINT kHideDelayMs = 1000;
  // Posted to itself at the first move inside after a leave: the hide timer stops.
  static constexpr UINT kPointerBackMessage = 0x8005;
  // The usual reactions, as code points: thumbs up, red heart, party popper, tears of joy,
  // clapping hands, smiling face with sunglasses.
  static constexpr const WCHAR* kDefaultReactions[kItemCount] = {u"1f44d", u"2764-fe0f", u"1f389",
                                                                 u"1f602", u"1f44f",     u"1f60e"};

  CEmojiReactionSelectWindow();
  ~CEmojiReactionSelectWindow() override;

  // Adopts the owner (its scale and its messages), marks the items the sink's reaction
  // holds, refills when the emoji changed while hidden, and shows above the anchor (screen
  // pixels). Another sink that had it open hears it closed first.
  void Show(DuiLib::CPaintManagerUI* owner, const RECT& anchor,
            IEmojiReactionSelectWindowSink* sink);
  bool HidePopup() override;
  // Hides without telling the sink: it is going away.
  void DropSink();
  // The six texts from the defaults and the recents, their pictures and marks.
  void FillItems();
  // Moves both filters to the owner's paint manager and takes its scale (with a relayout).
  void SetOwnerPaintManager(DuiLib::CPaintManagerUI* owner);

  void StartHideTimer();
  void StopHideTimer();

  bool IsShown() const;
  IEmojiReactionSelectWindowSink* GetSink() const { return m_pSink; }
  // The emoji items in order (fewer when the layout lacked its container).
  std::vector<CEmojiReactionSelectItem*> GetItems() const;
  DuiLib::CControlUI* GetSeparator() const { return m_pSeparator; }

  // Choosing an item: the sink hears the effective text, the emoji becomes the most recent.
  void ChooseItem(CEmojiReactionSelectItem* item);

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  void InitControls() override;
  SIZE GetContentSize() override;

 private:
  friend class QuickReactionPickerTestApi;

  // The hide timer, the owner and the pending refill, and the "more" button: only the
  // picker's tests read them from outside.
  bool IsHideTimerRunning() const { return m_hideTimerRunning; }
  DuiLib::CPaintManagerUI* GetOwnerPaintManager() const { return m_pOwnerManager; }
  bool IsRefreshPending() const { return m_refreshPending != 0; }
  DuiLib::CButtonUI* GetMoreButton() const { return m_pMoreButton; }

  void BuildControls();
  void OnKeyDown(WPARAM key);
  void RemoveOwnerFilters();
  void MarkSelectedItems();

  IEmojiReactionSelectWindowSink* m_pSink = nullptr;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  int32_t m_refreshPending = 0;
  DuiLib::CContainerUI* m_pEmojiContainer = nullptr;
  DuiLib::CControlUI* m_pSeparator = nullptr;
  DuiLib::CButtonUI* m_pMoreButton = nullptr;
  int32_t m_pointerInside = 0;
  bool m_hideTimerRunning = false;
};
