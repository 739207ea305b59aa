// Temporary stand-ins for the head-less modes; delete when they land.
#include "app/testrun.h"
int run_test() { return 0; }
int run_sound_test(const char*) { return 0; }
int export_title_images(const char*) { return 0; }
