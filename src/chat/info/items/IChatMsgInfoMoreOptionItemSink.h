#pragma once
// What a more-options row reports to the panel's controller: its option was clicked. The row
// only names the option kind; the controller decides what the command does for the chat.

class IChatMsgInfoMoreOptionItemSink {
 public:
  // `optionKind` is the row's kind, 1 to 15.
  virtual void OnOptionClicked(int optionKind) = 0;

 protected:
  virtual ~IChatMsgInfoMoreOptionItemSink() = default;
};
