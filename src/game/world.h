// world.h: the one World record, the level format and the simulation's entry points.
//
// The simulation is pure: it sees only TickInputs, owns the World and the read-only level catalogue,
// and asks for sounds through play_effect and play_music. Positions are playfield pixels (960 x 640,
// origin top left, y down), speeds pixels per tick, durations ticks of 1/60 s.
#pragma once

#include <cstdint>

// ---- Enumerations -------------------------------------------------------------------------------

enum GamePhase : int32_t {
    PHASE_INTRO = 0,
    PHASE_PLAYING = 1,
    PHASE_LIFE_LOST = 2,
    PHASE_LEVEL_CLEARED = 3,
    PHASE_GAME_OVER = 4,
    PHASE_GAME_WON = 5,
};

enum DeathCause : int32_t {
    CAUSE_HIT = 0,
    CAUSE_FALL = 1,
    CAUSE_TIME_UP = 2,
    CAUSE_HEARTS_LOST = 3,
    CAUSE_GRABBED = 4,
    CAUSE_SPLASH = 5,
};

enum LevelKind : int32_t {
    LEVEL_CLIMB = 0,   // reach Rovo Lumi
    LEVEL_HEARTS = 1,  // catch her hearts
    LEVEL_FINALE = 2,  // played as a climb level
};

enum VillainType : int32_t {
    VILLAIN_BEAR = 0,
    VILLAIN_WALRUS = 1,
    VILLAIN_ORCA = 2,
    VILLAIN_OCTOPUS = 3,
};

enum HazardKind : int32_t {
    HAZARD_SNOWBALL = 0,
    HAZARD_ICE_CUBE = 1,
    HAZARD_ICICLE = 2,
    HAZARD_ORCA = 3,
};
inline constexpr const char HAZARD_LOG_LETTERS[] = "SBIOF";  // letter of kind k in debug lines

enum ItemKind : int32_t { ITEM_FISH = 0, ITEM_SHOVEL = 1, ITEM_HERRING_TIN = 2 };
enum GiftKind : int32_t { GIFT_HEART = 0, GIFT_FISH = 1 };
enum ParticleKind : int32_t { PARTICLE_SHARD = 0, PARTICLE_DROP = 1, PARTICLE_HEART = 2 };

// ---- Capacities ---------------------------------------------------------------------------------

inline constexpr int LEVEL_COUNT = 15;
inline constexpr int MAX_PLATFORMS = 9;
inline constexpr int MAX_LADDERS = 11;
inline constexpr int MAX_ITEMS = 6;
inline constexpr int MAX_OPENINGS = 3;
inline constexpr int MAX_PARTICLES = 200;
inline constexpr int MAX_POPUPS = 10;
inline constexpr int MAX_GIFTS = 10;
inline constexpr int MAX_HAZARDS = 24;
inline constexpr int VILLAIN_SLOTS = 3;
inline constexpr int VILLAIN_THROWER = 0;
inline constexpr int VILLAIN_PATROLLER = 1;
inline constexpr int VILLAIN_CHASER = 2;

// ---- The per-tick input -------------------------------------------------------------------------

// Filled by the shell (or the autopilot) once per tick. The directions are held states, any
// non-zero value counts; jump is 1 only on the tick a jump key went down or that carries a confirm.
struct TickInput {
    int32_t left;
    int32_t right;
    int32_t up;
    int32_t down;
    int32_t jump;
};

// ---- The level format ---------------------------------------------------------------------------

struct PlatformDef { int16_t x1, y1, x2, y2; };              // top surface from (x1,y1) to (x2,y2), x1 < x2
struct LadderDef { int16_t x, y_top, y_bottom, broken; };     // broken: the hero cannot use it
struct ItemDef { int16_t kind, x, y; };                       // ItemKind and the point it stands on
struct OpeningDef { int16_t x1, x2; };                        // hole to the water in the bottom floor
struct PointDef { int16_t x, y; };

struct LevelDef {
    int32_t kind;            // LevelKind
    int32_t world;           // 0..3; MessageId 24 + world is the world's name
    int32_t platform_count;  // 7..9; platform 0 is the bottom floor, the last is Rovo Lumi's
    PlatformDef platforms[MAX_PLATFORMS];
    int32_t ladder_count;    // 6..11
    LadderDef ladders[MAX_LADDERS];
    int32_t item_count;      // 3..6
    ItemDef items[MAX_ITEMS];
    int32_t opening_count;   // 0..3
    OpeningDef openings[MAX_OPENINGS];
    PointDef hero_start;     // y is 604 everywhere
    PointDef lumi;           // Rovo Lumi's starting x and her y
    PointDef villain;        // thrower's or chaser's starting point
    int32_t throw_interval;  // ticks between throws, gifts and chaser orca leaps
    float speed;             // rolling hazards and villains, pixels per tick
    int32_t hearts_needed;   // 0 on climb levels
    int32_t start_bonus;     // 0 on hearts levels
};

extern const LevelDef LEVELS[LEVEL_COUNT];

// ---- The actors ---------------------------------------------------------------------------------

struct Hero {
    float x, y;            // y is the feet
    float vx, vy;
    float fall_top_y;      // highest point (smallest y) of the current jump or fall
    int32_t platform;      // platform stood on, -1 none
    int32_t ladder;        // ladder being climbed, -1 none
    int32_t facing;        // +1 right, -1 left
    int32_t airborne;
    int32_t walk_ticks;    // walking and climbing steps: animation and footsteps
    int32_t shovel_ticks;  // shovel power left
    int32_t herring_ticks; // herring power left
};

struct Villain {
    int32_t active;
    int32_t type;          // VillainType
    int32_t platform;      // -1 none
    int32_t ladder;        // -1 none
    int32_t dir;           // walking direction +1/-1; for an orca chaser the index of its opening
    int32_t timer;         // thrower: pose ticks; patroller: jump-over latch; chaser: ticks to next throw
    int32_t stun_ticks;
    int32_t charge_ticks;
    int32_t pause_ticks;
    float x, y;            // feet
    float climb_dir;       // -1 up, +1 down
    int32_t grab_ticks;
    int32_t grab_side;     // +1/-1
};

struct Gift {
    int32_t active;
    int32_t kind;          // GiftKind
    float x, y;
    float sway;            // phase of the sideways sway, radians
};

struct Hazard {
    int32_t active;
    int32_t kind;          // HazardKind
    int32_t platform;      // -1 none
    int32_t ladder;        // -1 none
    int32_t scored;        // jump-over points given; also set on snowballs thrown by a chaser
    int32_t hang_ticks;    // icicle: hang time left; ice cube: bounce latch
    float x, y;            // centre
    float vx, vy;
    float angle;           // degrees
};

struct Particle {
    float x, y, vx, vy;
    float life, life_max;  // a slot with life <= 0 is free
    int32_t kind;          // ParticleKind
};

struct ScorePopup {
    float x, y;
    int32_t ticks;         // 70 at creation, 0 = free
    int32_t points;
};

// ---- The World ----------------------------------------------------------------------------------

// Lifetimes: level_start clears the first nine fields in one go; level_setup rebuilds the level
// (hazards, particles, popups, gifts, villains, items, hero, clocks); won_ticks, lumi_dir,
// would_be_losses and invulnerable live for the process.
struct World {
    int32_t phase;          // GamePhase; every assignment also sets phase_ticks to 0
    int32_t phase_ticks;    // incremented first thing in every game_step
    int32_t level;          // 0..14
    int32_t score;
    int32_t lives;          // 3 at game start, at most 5 through extra lives
    int32_t hearts_caught;  // kept when a life is lost
    int32_t hearts_needed;
    int32_t bonus;
    int32_t death_cause;    // DeathCause of the last lost life
    Particle particles[MAX_PARTICLES];
    ScorePopup popups[MAX_POPUPS];
    int32_t won_ticks;      // ticks spent in PHASE_GAME_WON
    float lumi_x;           // Rovo Lumi's x; her y is the level's lumi y
    const LevelDef* level_def;
    Hero hero;
    int32_t tin_timer, tin_slot;   // herring-tin cycle on hearts levels
    int32_t bonus_ticks;           // climb-level bonus clock
    int32_t hearts_lost;           // hearts that fell into the water on this level
    int32_t item_taken[MAX_ITEMS];
    int32_t lumi_throw_ticks;      // 20 after Rovo Lumi throws a gift, counts down
    Villain villains[VILLAIN_SLOTS];  // thrower, patroller, chaser
    Gift gifts[MAX_GIFTS];
    Hazard hazards[MAX_HAZARDS];
    int32_t orca_timer, orca_opening;  // climb-level orca clock and chosen opening
    int32_t throw_timer;
    int32_t icicle_timer;
    int32_t would_be_losses;       // invulnerable mode's count of saved lives; never reset
    uint32_t rng_state;            // statically 1, seeded by level_start
    int32_t lumi_dir;              // +1 or -1; statically +1, never reset
    int32_t invulnerable;          // -1 until FRUE_UDOEDELIG has been looked up, then 0 or 1
};

extern World world;

// ---- Entry points -------------------------------------------------------------------------------

void level_start(int start_level, int extra);  // extra (the --by value) is accepted and unused
void level_setup();                            // builds the level whose index is in world.level
void game_step(const TickInput* input);
void lose_life(int cause);                     // DeathCause; does nothing outside PHASE_PLAYING
int get_bonus();
int game_won_picture_due();                    // 1 when PHASE_GAME_WON and won_ticks > 240

// ---- Shared operations --------------------------------------------------------------------------

uint32_t rng_next();
float rng_unit();                              // ((state >> 16) % 10000) / 10000
float platform_surface_y(int platform, float x);
int find_landing_platform(float x, float y_min, float y_max);
Hazard* spawn_hazard(int kind, float x, float y);  // nullptr when all slots are busy
void spawn_particle(float x, float y, float vx, float vy, float life, int kind);
void splash_burst(int n, float x, float y);
