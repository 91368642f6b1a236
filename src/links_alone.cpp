// The program of the per-layer link checks (src/CMakeLists.txt): it calls
// nothing, so all it links is the layer library linked whole and what that
// library needs from the layers below.
int main() { return 0; }
