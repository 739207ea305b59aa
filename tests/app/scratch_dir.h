// scratch_dir.h: a temporary directory for one test, removed with everything in it afterwards, and
// the game's per-user file paths pointed into it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/options.h"

struct ScratchDir {
    std::string path;

    ScratchDir() {
        char tmpl[] = "/tmp/pimbo-test-XXXXXX";
        if (mkdtemp(tmpl) != nullptr) path = tmpl;
    }
    ~ScratchDir() {
        if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // records_path and settings_path inside this directory, as a HOME with its data folder gives.
    void hold_user_files() const {
        std::snprintf(records_path, sizeof records_path, "%s/rekorder.txt", path.c_str());
        std::snprintf(settings_path, sizeof settings_path, "%s/indstillinger.txt", path.c_str());
    }
    static void forget_user_files() { records_path[0] = settings_path[0] = '\0'; }
};
