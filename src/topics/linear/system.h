// The system being worked on: N equations in N unknowns as an augmented matrix of singles,
// with the text last typed for each coefficient, for one visit of the topic.
#pragma once

#include <array>
#include <cassert>
#include <string>

namespace topics::linear {

constexpr int MinEquations = 2;
constexpr int MaxEquations = 7;
constexpr int MaxColumns = MaxEquations + 1; // A[i,1..N] and B[i] in column N+1
constexpr int MaxEntryLength = 18;

// Rows 1..7 and columns 1..8, indexed from 1 as the method is written.
struct Matrix {
    std::array<std::array<float, MaxColumns>, MaxEquations> cells{};

    float& At(int i, int j) { return cells[Index(i, MaxEquations)][Index(j, MaxColumns)]; }
    float At(int i, int j) const { return cells[Index(i, MaxEquations)][Index(j, MaxColumns)]; }

    static std::size_t Index(int k, [[maybe_unused]] int count) {
        assert(k >= 1 && k <= count);
        return static_cast<std::size_t>(k - 1);
    }
};

// The editor's state: only rows 1..N and columns 1..N+1 are used.
struct LinearSystem {
    int equationCount = MinEquations;
    Matrix augmentedMatrix;
    std::array<std::array<std::string, MaxColumns>, MaxEquations> entryTexts;
    int currentRow = 1;
    int currentColumn = 1;

    std::string& EntryText(int i, int j) {
        return entryTexts[Matrix::Index(i, MaxEquations)][Matrix::Index(j, MaxColumns)];
    }
};

} // namespace topics::linear
