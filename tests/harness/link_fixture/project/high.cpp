// Supplies the 1 that widget() in low.cpp turns into 2.
int owner() { return 1; }
