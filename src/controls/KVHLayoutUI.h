#pragma once
// A row of a key and its value: the key a label, the value a read-only link rich edit that
// can hold a link, open a menu and take the keyboard focus. The row's owner sets a row kind
// and a handler; the row tells the handler what the user does with the value and hands it
// the row kind by address. A row without a handler keeps its value from taking any events.
// Layout class "KVHLayoutUI".

#include "duilib/HorizontalLayoutUI.h"

namespace DuiLib {
class CLabelUI;
}
namespace Skarn {
class CLinkRichEditUI;
}

class IKVHLayoutUIEventHandler {
 public:
  // The value's link was acted on (clicked, or Space or Enter on it).
  virtual void OnValueLink(DuiLib::CControlUI* value, int* rowKind) = 0;
  virtual void OnValueMenu(DuiLib::CControlUI* value) = 0;
  // The row got or lost the user's attention; next is the control taking the focus when
  // it leaves, else 0.
  virtual void OnRowFocus(DuiLib::CControlUI* row, int* rowKind, bool entered, UINT_PTR next) = 0;

 protected:
  ~IKVHLayoutUIEventHandler() = default;
};

class CKVHLayoutUI : public DuiLib::CHorizontalLayoutUI {
 public:
  // The row kind whose Space and Enter on a link perform the link's own action.
  static constexpr int kLinkActionRowKind = 4;

  CKVHLayoutUI();
  ~CKVHLayoutUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;

  int GetRowKind() const { return m_iRowKind; }
  IKVHLayoutUIEventHandler* GetEventHandler() const { return m_pHandler; }

  void SetKeyText(LPCTSTR text);
  DuiLib::CDuiString GetKeyText() const;
  void SetKeyAttribute(LPCTSTR name, LPCTSTR value);
  int GetKeyFixedWidth() const;
  void SetValueText(LPCTSTR text);
  DuiLib::CDuiString GetValueText() const;
  void SetValueAttribute(LPCTSTR name, LPCTSTR value);
  void SetValueToolTip(LPCTSTR text);
  void SetValueLinkUrl(LPCTSTR url);
  SIZE GetValueFitSize(int width);
  void SetValueFixedWidth(int width, bool scaled);
  void SetValueFixedHeight(int height, bool scaled);
  RECT GetValuePos() const;
  void ClearValueSelection();

 private:
  void SetRowKind(int kind) { m_iRowKind = kind; }
  void SetEventHandler(IKVHLayoutUIEventHandler* handler) { m_pHandler = handler; }
  DuiLib::CLabelUI* GetKeyLabel() const { return m_pKey; }
  Skarn::CLinkRichEditUI* GetValueEdit() const { return m_pValue; }
  void SetValueEnableLink(bool enable);
  bool OnValueEvent(void* param);
  bool OnValueNotify(void* param);

  DuiLib::CLabelUI* m_pKey = nullptr;
  Skarn::CLinkRichEditUI* m_pValue = nullptr;
  int m_iRowKind = 0;
  IKVHLayoutUIEventHandler* m_pHandler = nullptr;
  friend class KVHLayoutUITestApi;
};
