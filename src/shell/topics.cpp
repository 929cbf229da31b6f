// Where each topic plugs its entry operation into the main menu.
#include "shell/topics.h"
#include "topics/integration/integration.h"
#include "topics/linear/linear.h"
#include "topics/ode/ode.h"
#include "topics/roots/roots.h"
#include "topics/search/search.h"
#include "topics/series/series.h"
#include "topics/sorting/sorting.h"

namespace shell {

const TopicEntry TopicEntries[TopicCount] = {
    topics::roots::RunRootFinding,         // 1 Roots Finding
    topics::integration::RunIntegration,   // 2 Numerical Integration
    topics::ode::RunDifferentialEquations, // 3 Differential Equations
    topics::linear::RunLinearSystems,      // 4 Gaussian Elimination
    topics::sorting::RunSortingSection,    // 5 Sorting Techniques
    topics::series::RunSeriesConvergence,  // 6 Series Convergence
    topics::search::RunSearchingSection,   // 7 Searching Technique
};

} // namespace shell
