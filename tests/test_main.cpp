// The entry of every test program: head-less SDL, and the path of the built game for whole-program
// tests, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef PIMBO_EXE_PATH
    setenv("PIMBO_EXE", PIMBO_EXE_PATH, 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
