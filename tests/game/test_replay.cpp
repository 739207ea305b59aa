// test_replay.cpp: whole games replayed through game_step: determinism, a scripted clear of level 1,
// and no heap allocation while playing.
#include <cstdlib>
#include <cstring>
#include <new>

#include "game_fixture.h"

namespace {

// Every operator new in this test program is counted, so a test can see whether game_step allocates.
int allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    allocations += 1;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using ReplayTest = GameTest;

// A small generator of its own so that the input never depends on the game's generator.
struct InputSource {
    uint32_t state;
    TickInput next() {
        state = state * 1664525u + 1013904223u;
        const uint32_t r = state >> 24;
        return TickInput{(r & 3) == 1, (r & 3) == 2, (r & 12) == 4, (r & 12) == 8, (r & 0xf0) == 0x10};
    }
};

// Two games with the same start level and the same inputs stay byte for byte identical.
TEST_F(ReplayTest, SameInputsGiveIdenticalWorldsTickByTick) {
    for (int level : {0, 11, 12}) {
        level_start(level, 0);
        World a;
        World b;
        std::memcpy(&a, &world, sizeof world);
        std::memcpy(&b, &world, sizeof world);
        InputSource in_a{99};
        InputSource in_b{99};
        for (int t = 0; t < 3000; t++) {
            const TickInput ia = in_a.next();
            const TickInput ib = in_b.next();
            std::memcpy(&world, &a, sizeof world);
            game_step(&ia);
            std::memcpy(&a, &world, sizeof world);
            std::memcpy(&world, &b, sizeof world);
            game_step(&ib);
            std::memcpy(&b, &world, sizeof world);
            ASSERT_EQ(std::memcmp(&a, &b, sizeof world), 0) << "level " << level << " tick " << t;
        }
    }
}

struct ScriptRow {
    int ticks;
    const char* keys;  // L R U D J, or - for none
};

// Level 1 from the start: skip the intro, walk to each ladder and climb, up to Rovo Lumi.
const ScriptRow LEVEL_1_SCRIPT[] = {
    {20, "-"}, {1, "J"}, {126, "R"}, {52, "U"}, {171, "R"}, {56, "U"}, {21, "R"},
    {45, "U"}, {48, "L"}, {55, "U"}, {119, "L"}, {101, "U"}, {1, "R"},
};

TickInput keys_of(const char* keys) {
    TickInput in{};
    for (const char* k = keys; *k; k++) {
        in.left |= *k == 'L';
        in.right |= *k == 'R';
        in.up |= *k == 'U';
        in.down |= *k == 'D';
        in.jump |= *k == 'J';
    }
    return in;
}

TEST_F(ReplayTest, ScriptedRunClearsLevel1AndBanksTheBonus) {
    level_start(0, 0);
    for (const ScriptRow& row : LEVEL_1_SCRIPT) {
        const TickInput in = keys_of(row.keys);
        for (int i = 0; i < row.ticks; i++) {
            ASSERT_NE(world.phase, PHASE_LIFE_LOST);
            game_step(&in);
        }
    }
    ASSERT_EQ(world.phase, PHASE_LEVEL_CLEARED);
    EXPECT_EQ(world.lives, 3);
    EXPECT_LT(world.bonus, 5000);
    const int score = world.score;
    const int bonus = world.bonus;
    game_step(&NO_KEYS);
    EXPECT_EQ(world.score, score + bonus);
    step(NO_KEYS, 300);
    EXPECT_EQ(world.level, 1);
    EXPECT_EQ(world.phase, PHASE_INTRO);
}

// 100 000 ticks over several levels, lives lost and levels changed, without one allocation.
TEST_F(ReplayTest, NoAllocationWhilePlaying) {
    InputSource source{7};
    testing::internal::CaptureStderr();  // the invulnerable mode's reports
    const int before = allocations;
    for (int level : {12, 13, 5}) {
        level_start(level, 0);
        world.invulnerable = level == 12 ? 0 : 1;  // a real game over on 13, endless play on the others
        for (int t = 0; t < 33334; t++) {
            const TickInput in = source.next();
            game_step(&in);
        }
    }
    const int during = allocations - before;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(during, 0);
    world.invulnerable = 0;
}

}  // namespace
