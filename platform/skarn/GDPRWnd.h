#pragma once
// The library's privacy notice: a short text, two links (the privacy statement and the
// terms) and the two answers. Accepting or declining tells the host's confirmer once, then
// destroys the window; closing it any other way (its close box, Esc) declines. The object
// stays with whoever created it.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IVrelGDPRConfirmer;

namespace Skarn {

class CGDPRWnd : public CKUIWindowBaseImpl {
 public:
  // The window class every privacy notice of the client registers, so that one part of the
  // client can tell that another already shows a notice.
  static constexpr const char16_t* kClassName = u"SkarnGDPRWnd";

  // A null confirmer is allowed: the notice then tells nobody.
  explicit CGDPRWnd(IVrelGDPRConfirmer* confirmer);
  ~CGDPRWnd() override;

  // The addresses behind the first link (the privacy statement) and the second (the terms).
  void SetUrls(const Vrel::CStringW& first, const Vrel::CStringW& second);
  // 1: the notice after the privacy statement changed (the only type this library shows).
  void SetGDPRMsgType(int type);

  const Vrel::CStringW& GetFirstUrl() const { return m_firstUrl; }
  const Vrel::CStringW& GetSecondUrl() const { return m_secondUrl; }
  int GetGDPRMsgType() const { return m_msgType; }

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  // Tells the confirmer once, then destroys the window; nothing of the object is touched
  // after the confirmer returns.
  void Answer(bool accepted);
  void OpenLink(const Vrel::CStringW& url);

  IVrelGDPRConfirmer* m_confirmer = nullptr;
  Vrel::CStringW m_firstUrl;
  Vrel::CStringW m_secondUrl;
  int m_msgType = 1;
  bool m_answered = false;
};

}  // namespace Skarn
