// The program's shared state put back to its start in one place: what the modules keep across
// a visit (the toolkit's metrics, speed rating and saved cursor, the plot's samples and ranges,
// the compiled formula). The topics keep nothing across visits: each sets its own at entry.
#include "expr/expr.h"
#include "plot/plot.h"
#include "shell/shell.h"
#include "toolkit/state.h"

namespace shell {

void ResetProgramState() {
    toolkit::ResetToolkitState();
    plot::ResetPlotState();
    expr::ResetExpression();
}

} // namespace shell
