// testrun.h: the head-less modes: the scripted or autopilot test run, the sound test and the
// export of two title-screen pictures.
#pragma once

int run_test();                                // uses launch_options and bot_enabled
int run_sound_test(const char* file_name);     // JULEN_LYDPROEVE
int export_title_images(const char* path);     // --titelbillede
