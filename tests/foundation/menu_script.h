// Scripted menu input for screens that reset frame_count when they open:
// visit v (counted by each return of frame_count to 2) presses its keys one
// at a time on frames 4, 6, 8, ... with empty frames between, so each counts
// as new. A visit may also close the window on a given frame.
#pragma once

#include <utility>
#include <vector>

#include "foundation/frame.h"
#include "foundation/settings.h"
#include "platform/headless.h"

// Raw pad words as the default button map reads them.
enum : int {
    RAW_DOWN = 0x1,
    RAW_UP = 0x8,
    RAW_SHOT = 0x10,
    RAW_SPECIAL = 0x20,
};

struct MenuVisit {
    std::vector<int> presses;  // raw words, one every second frame from frame 4
    int close_on_frame = 0;    // 0: never
    std::vector<int> held;     // raw word per frame from frame 2 (overrides presses)
};

inline MenuVisit pressing(std::vector<int> presses, int close_on_frame = 0)
{
    MenuVisit v;
    v.presses = std::move(presses);
    v.close_on_frame = close_on_frame;
    return v;
}

struct MenuScript {
    std::vector<MenuVisit> visits;
    int visit = -1;
    int last_frame = -1;

    void install()
    {
        headless_set_input_script([this](int source) {
            if (source != settings.device_types[0]) return 0;
            if (frame_count == 2 && last_frame != 2) visit += 1;
            last_frame = frame_count;
            if (visit < 0 || visit >= int(visits.size())) return 0;
            const MenuVisit& v = visits[size_t(visit)];
            int f = frame_count;
            if (v.close_on_frame != 0 && f == v.close_on_frame) headless_close_window();
            if (!v.held.empty()) return f - 2 < int(v.held.size()) ? v.held[size_t(f - 2)] : 0;
            if (f >= 4 && f % 2 == 0 && (f - 4) / 2 < int(v.presses.size())) return v.presses[size_t((f - 4) / 2)];
            return 0;
        });
    }
    int visits_seen() const { return visit + 1; }
};
