// A call to the library above, with no include of it.
int owner();
int widget() { return owner() + 1; }
