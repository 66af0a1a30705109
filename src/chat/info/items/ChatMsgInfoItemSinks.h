#pragma once
// What the rows of the chat info panel report to the panel's controller: a section header
// clicked, a section's view-all button clicked, and a key pressed on a row or an inner field
// of the contact profile taking the focus. The controller implements them and outlives its
// rows, which keep plain pointers to them.

class IChatMsgInfoClassifiedTagItemSink {
 public:
  virtual void OnClassifiedTagClicked(int sectionId) = 0;

 protected:
  virtual ~IChatMsgInfoClassifiedTagItemSink() = default;
};

class IChatMsgInfoViewAllItemSink {
 public:
  virtual void OnViewAllClicked(int sectionId) = 0;

 protected:
  virtual ~IChatMsgInfoViewAllItemSink() = default;
};

class IChatMsgInfoAccEventSink {
 public:
  // The key's code and the row's index in the list body; what the answer means is the
  // implementer's.
  virtual int OnItemKeyDown(int keyCode, int itemIndex) = 0;
  // An inner field of a row took the focus (1: a field of the contact profile).
  virtual void OnItemFieldFocused(int value) = 0;

 protected:
  virtual ~IChatMsgInfoAccEventSink() = default;
};
