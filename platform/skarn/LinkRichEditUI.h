#pragma once
// A label rich edit whose whole text can be a link. With the link on, the text is underlined
// and a left click on it posts the link's action ("richedit_link"); the control never opens
// the target itself, the window that handles the notification decides what to do with
// GetActionLinkerURL. Layout class "LinkRichEdit".

#include "skarn/LabelRichEditUI.h"

namespace Skarn {

class CLinkRichEditUI : public CLabelRichEditUI {
 public:
  CLinkRichEditUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetEnableLink(bool enable);
  bool IsEnableLink() const { return m_bEnableLink; }
  // The link flag: the control shows a link (the link is on and there is text to click).
  bool IsLink() const;
  void SetLinkUrl(LPCTSTR url) { m_sLinkUrl = url; }
  DuiLib::CDuiString GetLinkUrl() const { return m_sLinkUrl; }
  // The link target, else the text.
  DuiLib::CDuiString GetActionLinkerURL() const override;

  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

 protected:
  bool LinkAtPoint(POINT pt, DuiLib::CDuiString& target) override;

 private:
  bool m_bEnableLink = false;
  DuiLib::CDuiString m_sLinkUrl;
};

inline LPCTSTR LinkRichEditClassName() { return u"LinkRichEdit"; }

}  // namespace Skarn
