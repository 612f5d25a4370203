// The program of a link check (cmake/Modules.cmake, eng_link_check): it runs
// nothing; linking it with every object of one library and only the libraries
// below it proves that the library calls nothing above its layer.
int main() { return 0; }
