// The recording converter the module starts beside itself. The desktop records launches
// and opens nothing, so this program is only ever checked for its signature; run by hand
// it takes its switches and does nothing.

int main() { return 0; }
