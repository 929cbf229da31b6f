// The monkey: random keys through the whole program, from each of the seven topics, every run
// in a process of its own. A run must not crash, trip a sanitizer, leak or hang; it reads every
// key unless the program ends by itself; the screen never scrolls and nothing is drawn past its
// edges; its processor time stays in proportion to its keys and program time. A failing run is
// shrunk and saved as a key script that replays it.
//
// The seeded part below runs with every test; `make monkey SEED=... KEYS=...` runs the disabled
// MonkeyLong.ManyKeys for as many keys as asked, and `make monkey REPLAY=FILE SEED=...` replays
// a saved script with the same checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/checked_run.h"
#include "monkey/keys.h"
#include "monkey/run.h"
#include "monkey/shrink.h"

namespace {
using namespace monkey;

constexpr int PartRuns = 60;     // runs for each topic in the seeded part
constexpr int PartRunKeys = 500; // random keys of each run
constexpr int ShrinkRuns = 400;  // runs a shrink may take

// A folder of the test's own, so that tests running at once keep apart.
std::string OutDir() { return TestFolder(); }

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

struct Tally {
    long runs = 0;
    long keys = 0;      // keys read
    long topicKeys = 0; // of those, read before the main menu showed again
    long failures = 0;
};

// Runs the sequences with their seeds; every failure is shrunk, saved and reported.
void RunAndJudge(const std::vector<KeySequence>& sequences, const std::vector<unsigned>& seeds,
                 const std::vector<int>& topics, int parallel, Tally& tally) {
    const std::string dir = OutDir();
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        jobs.push_back({ScriptText(sequences[i].items), seeds[i], sequences[i].keys,
                        dir + "/run-" + std::to_string(i)});
    }
    const std::vector<Outcome> outcomes = RunJobs(jobs, parallel);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        ++tally.runs;
        tally.keys += outcome.keysRead;
        tally.topicKeys += outcome.keysBeforeMenu < 0 ? outcome.keysRead : outcome.keysBeforeMenu;
        const std::string verdict = Verdict(outcome, sequences[i].keys);
        if (EnvNumber("MONKEY_VERBOSE", 0) != 0) {
            std::printf("topic %d seed %u: %d of %d keys read (%d before the menu), code %d, "
                        "%lld ms of program time, %.0f ms of processor time%s%s\n",
                        topics[i], seeds[i], outcome.keysRead, sequences[i].keys,
                        outcome.keysBeforeMenu, outcome.code,
                        static_cast<long long>(outcome.timeMs), outcome.cpuMs,
                        verdict.empty() ? "" : ": ", verdict.c_str());
        }
        std::filesystem::remove_all(jobs[i].dir);
        if (verdict.empty()) {
            continue;
        }
        ++tally.failures;
        const Shrunk shrunk =
            Shrink(sequences[i].items, seeds[i], KindOf(verdict), dir + "/shrink", ShrinkRuns);
        const std::string path =
            SaveFailure(dir + "/failure-topic" + std::to_string(topics[i]) + "-seed" +
                            std::to_string(seeds[i]) + ".keys",
                        shrunk.items, seeds[i], shrunk.verdict.empty() ? verdict : shrunk.verdict);
        ADD_FAILURE() << "topic " << topics[i] << ", seed " << seeds[i] << ": " << verdict
                      << "\nshrunk in " << shrunk.runs << " runs to " << shrunk.items.size()
                      << " items, saved as " << path << ":\n"
                      << ScriptText(shrunk.items);
    }
}

class MonkeyPart : public testing::TestWithParam<int> {};

TEST_P(MonkeyPart, RandomKeysFromTheTopicKeepEveryRule) {
    const int topic = GetParam();
    std::vector<KeySequence> sequences;
    std::vector<unsigned> seeds;
    std::vector<int> topics;
    for (int run = 0; run < PartRuns; ++run) {
        const unsigned seed = static_cast<unsigned>(topic * 1000 + run);
        sequences.push_back(RandomKeys(topic, seed, PartRunKeys));
        seeds.push_back(seed);
        topics.push_back(topic);
    }
    Tally tally;
    RunAndJudge(sequences, seeds, topics, 1, tally);
    // The keys reach the topic: most of them are read before the main menu shows again.
    EXPECT_GT(tally.topicKeys * 2, tally.keys) << tally.topicKeys << " of " << tally.keys;
    EXPECT_GE(tally.keys, static_cast<long>(PartRuns) * PartRunKeys / 2);
}

INSTANTIATE_TEST_SUITE_P(Topics, MonkeyPart, testing::Range(1, TopicCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Topic" + std::to_string(info.param);
                         });

// make monkey SEED=... KEYS=... [JOBS=...]: runs of RUN_KEYS keys each, the topics in turn,
// until KEYS keys were read; prints the count.
TEST(MonkeyLong, DISABLED_ManyKeys) {
    const long seed = EnvNumber("MONKEY_SEED", 1);
    const long wanted = EnvNumber("MONKEY_KEYS", 100000);
    const int parallel = static_cast<int>(EnvNumber("MONKEY_JOBS", 4));
    const int runKeys = static_cast<int>(EnvNumber("MONKEY_RUN_KEYS", 600));
    Tally tally;
    long run = 0;
    while (tally.keys < wanted && tally.failures < 10) {
        std::vector<KeySequence> sequences;
        std::vector<unsigned> seeds;
        std::vector<int> topics;
        for (int i = 0; i < parallel * 4; ++i, ++run) {
            const int topic = static_cast<int>(run % TopicCount) + 1;
            const auto runSeed = static_cast<unsigned>(seed * 1000003 + run);
            sequences.push_back(RandomKeys(topic, runSeed, runKeys));
            seeds.push_back(runSeed);
            topics.push_back(topic);
        }
        RunAndJudge(sequences, seeds, topics, parallel, tally);
        std::printf("monkey: %ld keys read in %ld runs, %ld failing\n", tally.keys, tally.runs,
                    tally.failures);
        std::fflush(stdout);
    }
    std::printf("monkey: seed %ld, %ld keys read in %ld runs (%ld before the main menu showed "
                "again), %ld failing\n",
                seed, tally.keys, tally.runs, tally.topicKeys, tally.failures);
    EXPECT_EQ(tally.failures, 0);
}

// make monkey REPLAY=FILE SEED=...: the saved script once more, with the monkey's checks.
TEST(MonkeyLong, DISABLED_Replay) {
    const char* path = std::getenv("MONKEY_REPLAY");
    ASSERT_NE(path, nullptr) << "MONKEY_REPLAY names the key script";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    const int keys = KeysIn(text.str());
    const auto seed = static_cast<unsigned>(EnvNumber("MONKEY_SEED", 1));
    const Outcome outcome = RunJob({text.str(), seed, keys, OutDir() + "/replay"});
    const std::string verdict = Verdict(outcome, keys);
    std::printf("monkey replay of %s (seed %u, %d keys, %d read): %s\n", path, seed, keys,
                outcome.keysRead, verdict.empty() ? "passes" : verdict.c_str());
    EXPECT_EQ(verdict, "");
}

} // namespace
