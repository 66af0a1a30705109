/*
 * Supplies the sink's defaults: optional per-kind action interfaces found from the context menu
 * sink, and list notifications a view may override.
 */
#include "chat/messages/IAddMessageHandler.h"

#include "chat/items/MessageItemSinks.h"

// A view offers an action face by being it: each is the menu face cast.
IFileTransferItemSink* IAddMessageHandlerSink::GetFileTransferItemSink() {
  // Null when the menu sink's object does not also implement this interface, or when there is no
  // menu sink.
  return dynamic_cast<IFileTransferItemSink*>(GetContextMenuSink());
}
IVoiceMessageItemSink* IAddMessageHandlerSink::GetVoiceMessageItemSink() {
  return dynamic_cast<IVoiceMessageItemSink*>(GetContextMenuSink());
}
IImageMessageItemSink* IAddMessageHandlerSink::GetImageMessageItemSink() {
  return dynamic_cast<IImageMessageItemSink*>(GetContextMenuSink());
}
IGiphyMessageItemSink* IAddMessageHandlerSink::GetGiphyMessageItemSink() {
  return dynamic_cast<IGiphyMessageItemSink*>(GetContextMenuSink());
}
ICodeSnippetMessageItemSink* IAddMessageHandlerSink::GetCodeSnippetMessageItemSink() {
  return dynamic_cast<ICodeSnippetMessageItemSink*>(GetContextMenuSink());
}
// On true, PlaceNewItem moves the message's index one further, say 5 to 6, capped at the row
// count.
bool IAddMessageHandlerSink::InsertDateLine(int64_t, DuiLib::CControlUI*) { return true; }
// Called for a date line just before it leaves the list, so an override must not keep the pointer.
void IAddMessageHandlerSink::OnItemRemoved(CMessageItemBase*, DuiLib::CControlUI*) {}
