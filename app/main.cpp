// Entry point: everything lives in the app library so the tests can drive it too.
#include "app/lib/app.hpp"

int main(int argc, char** argv) { return tr::appMain(argc, argv); }
