#pragma once
// What the all-files page's view asks of its controller: a filter, the tab or the keyword
// changed; text typed into the session or sender filter's search box; the view order
// changed; and whether an id may appear in a filter's list, with the text it shows there.
// The view's own life and its tab changes arrive as view events (OnUIEvent).

#include "module/PTUIEventHandlerBase.h"
#include "vadorar/StringT.h"

class CChatAllFilesEventHandler : public CPTUIEventHandlerBase {
 public:
  // Runs the search again after a pause; a burst of changes runs it once.
  virtual void OnFilterChanged() = 0;
  // sessionFilter 1: the session filter's search box, 0: the sender filter's.
  virtual void OnFilterSearchTextChanged(const Vrel::CStringW& text, int sessionFilter) = 0;
  virtual void OnViewOrderChanged() = 0;
  virtual bool IsFilterItemValid(const Vrel::CStringW& id) = 0;
  // Fills the display text of the filter item of that id; leaves it as it is when there is
  // none to show.
  virtual void GetFilterItemText(const Vrel::CStringW& id, Vrel::CStringW& text) = 0;
};
