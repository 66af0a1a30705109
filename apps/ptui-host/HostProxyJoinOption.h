#pragma once
// The proxy credentials window and the join-option window as the host reads them when they
// show.

namespace host {

// "proxy window TKProxySettingWndCls: host "…", OK enabled|disabled" and
// "join option kJoinOptionWindowClass: title "…", cancel shown|hidden" for each of the two
// windows that is shown; nothing otherwise.
void PrintProxyAndJoinOptionWindows();

}  // namespace host
