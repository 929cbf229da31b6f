// The sixteen values as the sorting methods see them. Every read and write goes through here,
// so a run can be checked afterwards: how often the slots were read and written, and whether a
// method ever reached for a slot outside 1..16.
#pragma once

#include <cstdint>

namespace topics::sorting {

constexpr int SlotCount = 16;

struct SortValues {
    std::int16_t slots[SlotCount + 1] = {}; // 1..16; slot 0 is not used
    int reads = 0;
    int writes = 0;
    int strayAccesses = 0; // reads or writes of a slot outside 1..16 (not carried out)

    std::int16_t Get(int slot) {
        if (slot < 1 || slot > SlotCount) {
            ++strayAccesses;
            return 0;
        }
        ++reads;
        return slots[slot];
    }
    void Set(int slot, std::int16_t value) {
        if (slot < 1 || slot > SlotCount) {
            ++strayAccesses;
            return;
        }
        ++writes;
        slots[slot] = value;
    }
};

} // namespace topics::sorting
