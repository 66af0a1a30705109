#pragma once
// A list line that is one link: the view-more link above a message list among them. A click
// on its link goes to the sink with the row, whose kind tells what it stands for.

#include "chat/items/MessageItemBase.h"
#include "duilib/NotifyUI.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CLinkActionItem;

class ILinkActionItemSink {
 public:
  // The row's link was clicked; the sink reads what the row stands for from the row.
  virtual void OnLinkAction(CLinkActionItem* row) = 0;

 protected:
  virtual ~ILinkActionItemSink() = default;
};

class CLinkActionItem : public CMessageItemBase, public DuiLib::INotifyUI {
 public:
  // The kind of the view-more link of a message list.
  static constexpr int kKindViewMore = 3;

  CLinkActionItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  ILinkActionItemSink* sink);
  ~CLinkActionItem() override;

  LPCTSTR GetClass() const override { return u"LinkActionItem"; }
  int GetItemType() const override { return kItemLinkAction; }
  void DoInit() override;
  // The row hears its window's notifications while it is in one; as a listener of the
  // window rather than of its link, it may be removed by what its click starts.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void Notify(DuiLib::TNotifyUI& msg) override;

  bool Select(bool select = true) override;
  // The link's text and CR LF, so that copied rows end their lines.
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override { return GetText(); }

  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  void SetText(LPCTSTR text) override;
  Vrel::CStringW GetDisplayText() const override { return m_text; }
  // What a click on the link does.
  void ActivateLink();
  // The link control of the row's layout; null when the layout is missing.
  DuiLib::CControlUI* GetLinkControl() const { return m_pLink; }
  bool IsLinkFocused() const;

 private:
  void FindLink();
  void FitHeight();
  bool OnRowSize(void* param);
  bool OnLinkEvent(void* param);

  [[maybe_unused]] DuiLib::CPaintManagerUI* m_pPaintManager;
  ILinkActionItemSink* m_pSink;
  int m_kind = 0;
  Vrel::CStringW m_text;
  DuiLib::CControlUI* m_pLink = nullptr;  // owned by the row's children
  DuiLib::CPaintManagerUI* m_pListeningTo = nullptr;
  RECT m_rcLast = {0, 0, 0, 0};
  mutable DuiLib::CDuiString m_textCache;
};
